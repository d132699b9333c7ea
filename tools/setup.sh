# Shared by ./play and ./test, which run it from the repository's root.

# Installs those of the given Debian packages that are missing.
install_packages() {
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        [ -d build ] || printf 'This is not Debian. Install your system'\''s equivalents of:\n  %s\n' "$*" >&2
        return 0
    fi
    local installed package missing=() as_root=()
    installed=$(dpkg-query -W -f '${db:Status-Status} ${binary:Package} ${Package}\n' "$@" 2>/dev/null || true)
    for package in "$@"; do
        grep '^installed ' <<<"$installed" | tr ' ' '\n' | grep -Fx -- "$package" >/dev/null || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing: ${missing[*]}"
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq &&
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" ||
        { echo "Could not install: ${missing[*]}" >&2; return 1; }
}

install_listed_packages() {
    local packages
    mapfile -t packages < <(grep -Ev '^(#|$)' tools/packages.txt)
    install_packages "${packages[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset"
    cmake --build "build/$preset" --target "${@:-all}"
}
