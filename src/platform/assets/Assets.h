#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// The app's read-only files, named by their path inside the asset folder.
namespace Assets {

std::filesystem::path PathOf(std::string_view name);

/// None when there is no such file.
std::optional<std::string> TryRead(std::string_view name);

/// For a file that has to be there: a missing one is logged with its name and reads as empty.
std::string Read(std::string_view name);

}  // namespace Assets
