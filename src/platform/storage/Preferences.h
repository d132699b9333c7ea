#pragma once

#include <string>
#include <string_view>

/// Small values by key, kept in preferences.json. A key holds one kind at a time; asking for another kind answers the
/// fallback. Changes reach the disk at the end of the frame, when the app is paused and when it quits.
namespace Preferences {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = "");

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

/// Writes pending changes now. A failure is logged, and leaves the old file whole.
void Save();

}  // namespace Preferences
