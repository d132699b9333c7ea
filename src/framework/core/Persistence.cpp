/*
 * Keeps settings, visit counts and scrambled JSON values in the platform's preferences, reading
 * them afresh at each call. A counted visit adds one to its hour and then stamps the last active
 * time, and that stamp holds back the next visit. Scrambled values live under their key with "_cr"
 * added, and all of them use the text from `CryptoKey`, whose identifier is created on first use.
 */
#include "framework/core/Persistence.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "framework/core/FrameworkConfig.h"
#include "framework/core/XOREncryption.h"
#include "platform/core/Guid.h"
#include "platform/core/Log.h"
#include "platform/storage/Preferences.h"

namespace Tolvex::Persistence {
namespace {

namespace Keys = Constants::UserPrefKeys;

constexpr std::string_view kVibrationKey = "VibrOnOff";
constexpr std::string_view kSoundsKey = "SFXOnOff";
constexpr std::string_view kMusicKey = "BGMusicOnOff";

constexpr std::chrono::minutes kShortestGapBetweenVisits{30};
constexpr int kHourWithoutVisits = 11;
constexpr std::size_t kHoursInDay = 24;

struct VisitedTimesWrapper {
    /// A count for each local hour.
    std::vector<int> visitedTimes = std::vector<int>(kHoursInDay);
};
BOOST_DESCRIBE_STRUCT(VisitedTimesWrapper, (), (visitedTimes))

std::optional<VisitedTimesWrapper> StoredVisits() {
    try {
        auto visits = FromJsonText<VisitedTimesWrapper>(Preferences::GetString(Keys::VisitedTime));
        // An index by hour, 0 to 23, must stay in range whatever length was stored: a shorter list
        // is filled up with zeros and a longer one is cut.
        visits.visitedTimes.resize(kHoursInDay);
        return visits;
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

std::string ScrambledKey(std::string_view key) { return std::string(key) + "_cr"; }

}  // namespace

bool IsHasSavedLang() { return Preferences::HasKey(Keys::Lang); }
// Ask `IsHasSavedLang` first, as no default is given here. The enumerator's number is what is
// stored, so renumbering `Lang` would change the meaning of saved choices.
Constants::Lang Lang() { return static_cast<Constants::Lang>(Preferences::GetInt(Keys::Lang)); }
void SetLang(Constants::Lang value) { Preferences::SetInt(Keys::Lang, static_cast<int>(value)); }

int Vibration() { return Preferences::GetInt(kVibrationKey, 0); }
void SetVibration(int value) { Preferences::SetInt(kVibrationKey, value); }
int Sounds() { return Preferences::GetInt(kSoundsKey, 1); }
void SetSounds(int value) { Preferences::SetInt(kSoundsKey, value); }
int BGMusic() { return Preferences::GetInt(kMusicKey, 1); }
void SetBGMusic(int value) { Preferences::SetInt(kMusicKey, value); }

DateTime GetTimeFromPersist(std::string_view text, bool bSaveSeconds) {
    if (text.empty()) return {};
    const std::optional<DateTime> time = DateTime::ParseExact(text, bSaveSeconds ? DTFormatSec : DTFormat);
    if (!time) Log::Info("Error parsing Time!");
    return time.value_or(DateTime());
}

DateTime GetTimeFromPersistByKey(std::string_view key, bool bSaveSeconds) {
    return GetTimeFromPersist(Preferences::GetString(key), bSaveSeconds);
}

void SaveTimeToPersist(std::string_view key, DateTime time, bool bSaveSeconds) {
    Preferences::SetString(key, time.Format(bSaveSeconds ? DTFormatSec : DTFormat));
}

// Storing the stamp ends this state, so it has to be asked before `AddVisitedTime` or
// `SetLastActiveTime` is called.
bool IsFirstTimePlaying() { return !Preferences::HasKey(Keys::LastActiveTime); }
DateTime GetLastActiveTime() { return GetTimeFromPersistByKey(Keys::LastActiveTime, false); }
void SetLastActiveTime() { SaveTimeToPersist(Keys::LastActiveTime, DateTime::Now(), false); }

void AddVisitedTime(DateTime time) {
    const DateTime last = GetLastActiveTime();
    // The stamp has no seconds, so the gap runs from the start of its minute: after a visit at
    // 10:00:50 the next one can count from 10:30:00. A zero date, from a missing or unreadable
    // stamp, never blocks a visit.
    if (!last.IsZero() && DateTime::Now() - last < kShortestGapBetweenVisits) return;

    VisitedTimesWrapper visits = StoredVisits().value_or(VisitedTimesWrapper());
    // The count stops at the largest `int` instead of overflowing.
    if (int& count = visits.visitedTimes[time.Hour()]; count < std::numeric_limits<int>::max()) ++count;
    Preferences::SetString(Keys::VisitedTime, ToJsonText(visits));
    SetLastActiveTime();
}

int GetMostVisitedTime() {
    const std::optional<VisitedTimesWrapper> visits = StoredVisits();
    if (!visits) return kHourWithoutVisits;
    return static_cast<int>(std::ranges::max_element(visits->visitedTimes) - visits->visitedTimes.begin());
}

std::string CryptoKey() {
    // The identifier is stored before it is used, so later calls give the same text. If it were
    // lost, a new one would no longer match the values scrambled earlier.
    if (!Preferences::HasKey(Keys::UserEKey)) Preferences::SetString(Keys::UserEKey, NewGuid());
    return Preferences::GetString(Keys::UserEKey) + FrameworkConfig::Get().ScrambleSuffix;
}

bool ReadEncrypted(std::string_view key, const std::function<void(const Json&)>& read) {
    // Older versions stored the value unscrambled, under the bare key.
    const std::string plain = Preferences::GetString(key);
    const std::string scrambled = Preferences::GetString(ScrambledKey(key));
    if (plain.empty() && scrambled.empty()) return false;
    try {
        // The unscrambled value wins when both exist. Errors from decrypting, parsing and `read`
        // itself all end in the same logged false.
        read(Json::Parse(plain.empty() ? XOREncryption::Decrypt(scrambled, CryptoKey()) : plain));
        return true;
    } catch (const std::exception& error) {
        Log::Error(error.what());
        return false;
    }
}

void WriteEncrypted(std::string_view key, const Json& value) {
    Preferences::SetString(ScrambledKey(key), XOREncryption::Encrypt(value.Text(), CryptoKey()));
    // `ReadEncrypted` prefers the bare key, so an old value left there would hide the one just
    // written.
    Preferences::DeleteKey(key);
}

}  // namespace Tolvex::Persistence
