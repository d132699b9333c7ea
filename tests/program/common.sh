# Shared by the scripts that test the real programs. Their first argument is the program.
set -u
program=$1
scratch=$(mktemp -d)
game=
trap '[ -z "$game" ] || kill -KILL "$game"; rm -rf "$scratch"' EXIT
export XDG_DATA_HOME=$scratch/data
# No request may leave this machine.
export http_proxy=http://127.0.0.1:1 https_proxy=http://127.0.0.1:1
unset WAYLAND_DISPLAY SDL_VIDEODRIVER no_proxy NO_PROXY

fail() {
    echo "FAILED: $*"
    cat "$scratch/log"
    exit 1
}
