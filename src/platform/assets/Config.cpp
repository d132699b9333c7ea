/*
 * Reads and parses a JSON asset, then passes it to the caller's function.
 */
#include "platform/assets/Config.h"

#include <fmt/format.h>

#include "platform/assets/Assets.h"
#include "platform/core/Log.h"

bool ReadJsonAsset(std::string_view name, const std::function<void(const Json&)>& read) {
    const std::optional<std::string> text = Assets::TryRead(name);
    if (!text) {
        Log::Error(fmt::format("Missing asset: {}", name));
        return false;
    }
    // The try covers `read` as well as the parsing, so a JsonError from either ends here. Other
    // exceptions go on to the caller.
    try {
        read(Json::Parse(*text));
        return true;
    } catch (const JsonError& error) {
        Log::Error(fmt::format("Malformed asset: {}: {}", name, error.what()));
        return false;
    }
}
