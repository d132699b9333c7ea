#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "framework/core/Constants.h"
#include "platform/core/DateTime.h"
#include "platform/storage/JsonForm.h"

/// The framework's own preferences, and values that are stored scrambled. Nothing is held in memory.
namespace Tolvex::Persistence {

inline constexpr std::string_view DTFormat = "MM/dd/yyyy HH:mm";
inline constexpr std::string_view DTFormatSec = "MM/dd/yyyy HH:mm:ss";

bool IsHasSavedLang();
Constants::Lang Lang();
void SetLang(Constants::Lang value);

// Switches: 0 is off, 1 is on.
int Vibration();
void SetVibration(int value);
int Sounds();
void SetSounds(int value);
int BGMusic();
void SetBGMusic(int value);

/// The zero date for an empty text, and for one that does not parse.
DateTime GetTimeFromPersist(std::string_view text, bool bSaveSeconds);
DateTime GetTimeFromPersistByKey(std::string_view key, bool bSaveSeconds);
void SaveTimeToPersist(std::string_view key, DateTime time, bool bSaveSeconds);

/// No visit has been counted yet.
bool IsFirstTimePlaying();
/// The local time of the last counted visit, to the minute.
DateTime GetLastActiveTime();
void SetLastActiveTime();

/// Counts a visit in the hour of `time`, unless one was counted less than 30 minutes ago.
void AddVisitedTime(DateTime time);
/// The earliest of the hours with the most visits; 11 when none were recorded.
int GetMostVisitedTime();

/// This install's identifier, made at the first call, followed by the configured suffix.
std::string CryptoKey();

/// Hands the value stored under `key` to `read`. False when there is none, or when it fails to read, which is logged.
bool ReadEncrypted(std::string_view key, const std::function<void(const Json&)>& read);
void WriteEncrypted(std::string_view key, const Json& value);

/// `T` is anything with a JSON form; a `std::optional` of it tells a missing value apart.
template <class T>
T GetEncrypted(std::string_view key, T defaultValue = {}) {
    T value{};
    if (!ReadEncrypted(key, [&](const Json& json) { FromJson(json, value); })) return defaultValue;
    return value;
}

template <class T>
void SaveEncrypted(std::string_view key, const T& data) {
    WriteEncrypted(key, ToJson(data));
}

}  // namespace Tolvex::Persistence
