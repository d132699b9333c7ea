/*
 * Joins folder, name and suffix into one path and passes it to the current file system, while
 * resources are looked up by name alone. The header's templates build on these functions to turn
 * the contents into objects.
 */
#include "framework/core/SaveLoadData.h"

#include <fnmatch.h>

#include <system_error>

#include <fmt/format.h>

#include "platform/assets/TextResources.h"
#include "platform/core/App.h"
#include "platform/storage/FileSystem.h"

namespace Tolvex::SaveLoadData {

// The closing slash is needed because a file name is appended directly. Another app version gives
// another folder.
std::string SaveConfigPath() { return FileSystem::DataPath(fmt::format("v{}/", App::Version())); }

std::optional<std::string> LoadTextFileFromRes(std::string_view fileName) { return TextResources::Load(fileName); }

std::optional<std::string> LoadBytesFromResourcesData(std::string_view fileName) {
    return TextResources::Load(fileName);
}

void SaveBytesToFile(const std::string& name, const std::string& path, std::string_view data,
                     const std::string& postFix) {
    FileSystem::Current().Replace(path + name + postFix, data);
}

std::optional<std::string> LoadBytesFromFile(const std::string& name, const std::string& path,
                                             const std::string& postFix) {
    return FileSystem::Current().Read(path + name + postFix);
}

std::vector<std::string> LoadBytesFromFiles(const std::string& path, const std::string& pathPattern) {
    FileSystem& files = FileSystem::Current();
    std::vector<std::string> contents;
    for (const FileSystem::Path& file : files.List(path)) {
        // `fnmatch` returns 0 for a match, and it sees only the file name, not the folder.
        if (fnmatch(pathPattern.c_str(), file.filename().c_str(), 0) != 0) continue;
        // A file that yields no content adds an empty string, so the result keeps one item for
        // each match.
        contents.push_back(files.Read(file).value_or(""));
    }
    return contents;
}

std::string LoadTextFile(const std::string& filePath) {
    std::optional<std::string> text = FileSystem::Current().Read(filePath);
    if (!text) throw std::system_error(std::make_error_code(std::errc::no_such_file_or_directory), filePath);
    // Nothing takes the place of a break: the lines "ab" and "cd" become "abcd".
    std::erase_if(*text, [](char c) { return c == '\n' || c == '\r'; });
    return *text;
}

}  // namespace Tolvex::SaveLoadData
