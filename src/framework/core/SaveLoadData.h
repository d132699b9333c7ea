#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/ObjectBytes.h"

/// Reads and writes files, and reads objects from the app's text resources. Bytes travel as `std::string`. A path is
/// joined to a name as plain text, so it ends with a separator. File-system errors are thrown as `std::system_error`.
namespace Tolvex::SaveLoadData {

/// A folder for this version of the app, within its data folder.
std::string SaveConfigPath();

std::optional<std::string> LoadTextFileFromRes(std::string_view fileName);
std::optional<std::string> LoadBytesFromResourcesData(std::string_view fileName);

/// Creates the folder when it is missing.
void SaveBytesToFile(const std::string& name, const std::string& path, std::string_view data,
                     const std::string& postFix);
std::optional<std::string> LoadBytesFromFile(const std::string& name, const std::string& path,
                                             const std::string& postFix);
/// The bytes of each file directly in the folder whose name matches a pattern such as "*.bytes".
std::vector<std::string> LoadBytesFromFiles(const std::string& path, const std::string& pathPattern);
/// The file's lines, joined without their line breaks. Throws when there is no such file.
std::string LoadTextFile(const std::string& filePath);

/// None for a missing or empty resource; throws `JsonError` for a malformed one.
template <class T>
std::optional<T> LoadObjectFromJSONRes(std::string_view fileName) {
    const std::optional<std::string> text = LoadTextFileFromRes(fileName);
    if (!text || text->empty()) return std::nullopt;
    return FromJsonText<T>(*text);
}

/// True once the file is written; a failure is thrown.
template <class T>
bool SaveAsJSON(const T& saveData, const std::string& path, const std::string& fileName) {
    SaveBytesToFile(fileName, path, ToJsonText(saveData), ".json");
    return true;
}

template <class T>
std::string ToByteArray(const T& data) {
    return ObjectBytes::Write(data);
}

/// None for no bytes, and for bytes that do not hold a `T`.
template <class T>
std::optional<T> FromByteArray(const std::optional<std::string>& bytes) {
    return bytes ? ObjectBytes::Read<T>(*bytes) : std::nullopt;
}

template <class T>
std::optional<T> LoadObjectFromResourcesData(std::string_view fileName) {
    return FromByteArray<T>(LoadBytesFromResourcesData(fileName));
}

template <class T>
std::optional<T> LoadObjectFromFile(const std::string& path) {
    return FromByteArray<T>(LoadBytesFromFile("", path, ""));
}

template <class T>
std::vector<std::optional<T>> LoadObjects(const std::string& path, const std::string& pathPattern) {
    std::vector<std::optional<T>> objects;
    for (std::string& bytes : LoadBytesFromFiles(path, pathPattern)) {
        objects.push_back(FromByteArray<T>(std::move(bytes)));
    }
    return objects;
}

/// For authoring tools: writes below the working folder.
template <class T>
void SaveObjectToResourceFolder(const T& object, const std::string& fileName) {
    SaveBytesToFile(fileName, "Assets/QZ/Resources/", ToByteArray(object), ".bytes");
}

}  // namespace Tolvex::SaveLoadData
