/*
 * Tries each extension in one folder before moving to the next, so Waves.txt in the asset folder
 * wins over locale/Waves.json.
 */
#include "platform/assets/TextResources.h"

#include <fmt/format.h>

#include "platform/assets/Assets.h"

std::optional<std::string> TextResources::Load(std::string_view name) {
    for (const char* folder : {"", "locale/", "config/", "balance/"}) {
        for (const char* extension : {".json", ".csv", ".txt", ".bytes"}) {
            if (auto bytes = Assets::TryRead(fmt::format("{}{}{}", folder, name, extension))) return bytes;
        }
    }
    return std::nullopt;
}
