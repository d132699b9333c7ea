/*
 * Tells the app's version and identifier, and opens pages in the browser once IsWebAddress has
 * accepted them.
 */
#include "platform/core/App.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/scene/Engine.h"

namespace App {

std::string_view Version() { return GLIMMERFEN_VERSION; }
std::string_view Identifier() { return "com.example.glimmerfen"; }

bool IsWebAddress(std::string_view address) {
    const std::size_t schemeEnd = address.find("://");
    if (schemeEnd == address.npos || address.ends_with("://")) return false;
    std::string scheme(address.substr(0, schemeEnd));
    for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // As unsigned values, bytes from 0x80 up pass, so UTF-8 letters are accepted. Signed, they
    // would be negative and count as blanks.
    return (scheme == "http" || scheme == "https") &&
           std::ranges::none_of(address, [](unsigned char c) { return c <= ' ' || c == 0x7F; });
}

void OpenUrl(const std::string& address) {
    if (!IsWebAddress(address)) return Log::Error(fmt::format("Not a web address: {}", address));
    Engine::Current().GetOutside().openInBrowser(address);
}

}  // namespace App
