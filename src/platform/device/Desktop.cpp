/*
 * Gathers what the engine needs from a Linux desktop: folders, language, number format, sound,
 * rumble and network. `MakeOutside` calls the helpers in turn, and looks for the two folders
 * first, so a missing one throws before any device is opened. Language and decimal separator are
 * read once, while the UTC offset is handed over as a function and can be asked for again.
 */
#include "platform/device/Desktop.h"

#include <langinfo.h>
#include <locale.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <ctime>
#include <random>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/device/OpenAlOutput.h"
#include "platform/device/Rumble.h"
#include "platform/net/CurlTransport.h"

namespace {

std::string_view Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The first variable that is not empty decides. "de_DE.UTF-8" gives "de", while "C" is not two
// letters long and gives "en".
std::string Language() {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string_view locale = Environment(name);
        if (locale.empty()) continue;
        const std::string_view code = locale.substr(0, locale.find_first_of("_.@:-"));
        return code.size() == 2 ? std::string(code) : "en";
    }
    return "en";
}

/// Asks without changing the program's own locale, which files and logs rely on.
std::string DecimalSeparator() {
    const locale_t locale = newlocale(LC_NUMERIC_MASK, "", nullptr);
    // Null when the locale named by the environment is not installed.
    if (!locale) return ".";
    std::string separator = nl_langinfo_l(RADIXCHAR, locale);
    freelocale(locale);
    return separator;
}

std::chrono::seconds UtcOffset() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Seconds east of UTC, with daylight saving included when it is in force now.
    return std::chrono::seconds(local.tm_gmtoff);
}

void OpenInBrowser(const std::string& address) {
    const char* arguments[] = {"xdg-open", address.c_str(), nullptr};
    pid_t child = 0;
    // `posix_spawnp` returns its error code instead of setting errno. A started child must still
    // be waited for, or it would stay behind as a zombie.
    if (const int error =
            posix_spawnp(&child, arguments[0], nullptr, nullptr, const_cast<char**>(arguments), environ)) {
        return Log::Warning(fmt::format("Cannot open {}: xdg-open: {}", address, std::strerror(error)));
    }
    // The opener may last as long as the browser does.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace

namespace Desktop {

std::filesystem::path AssetFolder() {
    // Starts from the program's own file, so the working directory does not matter.
    const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
    if (!std::filesystem::is_directory(folder)) throw std::runtime_error("No asset folder at " + folder.string());
    return folder;
}

std::filesystem::path DataFolder(std::string_view appName) {
    // A relative XDG_DATA_HOME is passed over just like an unset one.
    if (const std::filesystem::path home = Environment("XDG_DATA_HOME"); home.is_absolute()) return home / appName;
    const std::filesystem::path home = Environment("HOME");
    if (home.empty()) throw std::runtime_error("No folder to save in: neither XDG_DATA_HOME nor HOME is set");
    return home / ".local/share" / appName;
}

Outside MakeOutside(std::string_view appName) {
    Outside outside;
    outside.assetFolder = AssetFolder();
    outside.dataFolder = DataFolder(appName);
    std::random_device entropy;
    outside.seed = std::uniform_int_distribution<std::uint64_t>()(entropy);
    outside.utcOffset = UtcOffset;
    outside.language = Language();
    outside.decimalSeparator = DecimalSeparator();
    outside.audio = OpenAlOutput::OpenSpeakers();
    outside.rumble = OpenRumble();
    outside.network = std::make_shared<CurlTransport>();
    outside.openInBrowser = OpenInBrowser;
    return outside;
}

}  // namespace Desktop
