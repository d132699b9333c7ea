/*
 * Reads whole files from the engine's asset folder as raw bytes. Read is TryRead with a log entry
 * and an empty text in place of none.
 */
#include "platform/assets/Assets.h"

#include <fstream>

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/scene/Engine.h"

namespace Assets {

std::filesystem::path PathOf(std::string_view name) { return Engine::Current().GetOutside().assetFolder / name; }

std::optional<std::string> TryRead(std::string_view name) {
    const std::filesystem::path path = PathOf(name);
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;

    std::string bytes(size, '\0');
    // A read that comes up short puts the stream in a failed state, so a file that shrank since it
    // was measured gives none, not a text padded with zeros.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

std::string Read(std::string_view name) {
    std::optional<std::string> bytes = TryRead(name);
    if (!bytes) Log::Error(fmt::format("Missing asset: {}", name));
    return std::move(bytes).value_or("");
}

}  // namespace Assets
