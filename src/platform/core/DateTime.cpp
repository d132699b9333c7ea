/*
 * Keeps a moment as one count of microseconds since 1 January of the year 1, plus a flag for UTC,
 * and derives the calendar fields from that count by division. Format and ParseExact walk a
 * pattern run by run and serve the general and ISO forms alike; ParseIso adds the fraction and the
 * zone, which patterns cannot express. The clock, the zone offset and the language come from
 * Engine::Current(), so Now, UtcNow, ToLocal and GeneralText depend on it.
 */
#include "platform/core/DateTime.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/scene/Engine.h"
#include "platform/storage/Json.h"

namespace chrono = std::chrono;

namespace {

constexpr std::int64_t kSecond = 1'000'000, kMinute = 60 * kSecond, kHour = 60 * kMinute, kDay = 24 * kHour;
constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
constexpr std::int64_t kLatest = (chrono::sys_days(chrono::year(10000) / 1 / 1) - kFirstDay).count() * kDay - 1;
constexpr std::int64_t kUnixEpoch = (chrono::sys_days() - kFirstDay).count() * kDay;

constexpr std::string_view kIsoPattern = "yyyy-MM-ddTHH:mm:ss";
constexpr std::string_view kEnglishPattern = "M/d/yyyy h:mm:ss tt";
constexpr std::string_view kRussianPattern = "dd.MM.yyyy H:mm:ss";
/// The pattern letters that stand for numbers, in the order of `DateTime`'s constructor; then the 12-hour clock.
constexpr std::string_view kFieldLetters = "yMdHmsh";

/// Takes the run of equal characters that starts `pattern`.
std::string_view TakeRun(std::string_view& pattern) {
    // The pattern must not be empty. When one character fills it to the end, the search gives npos
    // and substr takes it all.
    const std::string_view run = pattern.substr(0, pattern.find_first_not_of(pattern[0]));
    pattern.remove_prefix(run.size());
    return run;
}

bool Take(std::string_view& text, std::string_view expected) {
    if (!text.starts_with(expected)) return false;
    text.remove_prefix(expected.size());
    return true;
}

bool StartsWithDigit(std::string_view text) { return !text.empty() && text[0] >= '0' && text[0] <= '9'; }

/// Takes `fewest` digits, or two where one would do.
std::optional<int> TakeNumber(std::string_view& text, std::size_t fewest) {
    int number = 0;
    std::size_t count = 0;
    // A run of one letter takes one or two digits, while runs of two to four letters take exactly
    // as many digits as they have letters.
    for (; count < std::clamp<std::size_t>(fewest, 2, 4) && StartsWithDigit(text); ++count, text.remove_prefix(1)) {
        number = number * 10 + (text[0] - '0');
    }
    return count >= fewest ? std::optional(number) : std::nullopt;
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const chrono::days days = chrono::sys_days(chrono::year(year) / month / day) - kFirstDay;
    // Times past their range carry over, so hour 25 is 01:00 on the next day; ParseExact therefore
    // checks ranges before it gets here.
    const std::int64_t sum = days.count() * kDay + hour * kHour + minute * kMinute + second * kSecond;
    microseconds = std::clamp<std::int64_t>(sum, 0, kLatest);
}

DateTime DateTime::Now() { return UtcNow().ToLocal(); }

DateTime DateTime::UtcNow() {
    const auto sinceEpoch = Engine::Current().GetOutside().utcNow().time_since_epoch();
    DateTime now = FromUnixSeconds(0);
    // Whole microseconds go straight into the count, without the trip through double that
    // AddSeconds makes.
    now.microseconds += chrono::floor<chrono::microseconds>(sinceEpoch).count();
    return now;
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    DateTime epoch;
    epoch.microseconds = kUnixEpoch;
    epoch.utc = true;
    return epoch.AddSeconds(static_cast<double>(seconds));
}

DateTime DateTime::ToLocal() const {
    DateTime local = AddSeconds(Span(Engine::Current().GetOutside().utcOffset()).count());
    // Clearing the flag keeps IsoText from marking the shifted reading with a "Z".
    local.utc = false;
    return local;
}

chrono::year_month_day DateTime::Calendar() const { return kFirstDay + chrono::days(microseconds / kDay); }

int DateTime::Year() const { return static_cast<int>(Calendar().year()); }
int DateTime::Month() const { return static_cast<int>(unsigned{Calendar().month()}); }
int DateTime::Day() const { return static_cast<int>(unsigned{Calendar().day()}); }
int DateTime::Hour() const { return static_cast<int>(microseconds % kDay / kHour); }
int DateTime::Minute() const { return static_cast<int>(microseconds % kHour / kMinute); }
int DateTime::Second() const { return static_cast<int>(microseconds % kMinute / kSecond); }

DateTime DateTime::Date() const {
    DateTime date = *this;
    date.microseconds -= microseconds % kDay;
    return date;
}

DateTime DateTime::AddSeconds(double seconds) const {
    if (std::isnan(seconds)) return *this;
    constexpr double kWholeCalendar = static_cast<double>(kLatest + 1) / kSecond;
    double whole = 0;
    // The clamp keeps the cast and the product within 64 bits, even for infinity. Splitting first
    // leaves whole seconds exact and rounds only the fraction: -1.25 becomes -1 and -0.25, a step
    // of -1,250,000.
    const double fraction = std::modf(std::clamp(seconds, -kWholeCalendar, kWholeCalendar), &whole);
    const std::int64_t step = static_cast<std::int64_t>(whole) * kSecond + std::llround(fraction * kSecond);
    DateTime sum = *this;
    sum.microseconds = std::clamp<std::int64_t>(microseconds + step, 0, kLatest);
    return sum;
}

std::string DateTime::Format(std::string_view pattern) const {
    // The last entry maps 0 and 12 to 12, and 13 to (13 + 11) % 12 + 1 = 1.
    const int fields[] = {Year(), Month(), Day(), Hour(), Minute(), Second(), (Hour() + 11) % 12 + 1};
    std::string text;
    while (!pattern.empty()) {
        const std::string_view run = TakeRun(pattern);
        if (const std::size_t field = kFieldLetters.find(run[0]); field != kFieldLetters.npos) {
            text += fmt::format("{:0{}}", run == "yy" ? Year() % 100 : fields[field], run.size());
        } else {
            text += run != "tt" ? run : Hour() < 12 ? "AM" : "PM";
        }
    }
    return text;
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern) {
    // Fields that the pattern lacks keep these values, so "HH:mm" alone gives a time on the zero
    // date, which ParseIso relies on.
    std::array<int, kFieldLetters.size()> fields = {1, 1, 1, 0, 0, 0, 0};
    auto& [year, month, day, hour, minute, second, clockHour] = fields;
    bool afternoon = false;
    while (!pattern.empty()) {
        const std::string_view run = TakeRun(pattern);
        if (const std::size_t field = kFieldLetters.find(run[0]); field != kFieldLetters.npos) {
            const std::optional<int> number = TakeNumber(text, run.size());
            if (!number) return std::nullopt;
            fields[field] = run == "yy" ? 2000 + *number : *number;
        } else if (run == "tt") {
            afternoon = Take(text, "PM");
            if (!afternoon && !Take(text, "AM")) return std::nullopt;
        } else if (!Take(text, run)) {
            return std::nullopt;
        }
    }
    // Without an h in the pattern, clockHour stays 0 and adds nothing. With one, 12 AM becomes 0,
    // 12 PM becomes 12 and 1 PM becomes 13.
    hour += clockHour % 12 + (afternoon ? 12 : 0);
    // std::chrono accepts the year 0, which the constructor would clamp to the zero date, so it is
    // ruled out here.
    const bool exists = year >= 1 && (chrono::year(year) / month / day).ok();
    if (!text.empty() || !exists || clockHour > 12 || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    return DateTime(year, month, day, hour, minute, second);
}

std::string DateTime::GeneralText() const {
    return Format(Engine::Current().GetOutside().language == "ru" ? kRussianPattern : kEnglishPattern);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    for (const std::string_view pattern : {kEnglishPattern, kRussianPattern}) {
        if (const auto time = ParseExact(text, pattern)) return time;
    }
    return ParseIso(text);
}

std::string DateTime::IsoText() const {
    std::string fraction = fmt::format(".{:06}", microseconds % kSecond);
    // ".250000" shrinks to ".25". For ".000000" the search gives npos, and npos + 1 is 0, so the
    // whole fraction goes.
    fraction.erase(fraction.find_last_not_of(".0") + 1);
    return Format(kIsoPattern) + fraction + (utc ? "Z" : "");
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    std::optional<DateTime> time = ParseExact(text.substr(0, kIsoPattern.size()), kIsoPattern);
    if (!time) return std::nullopt;
    // Every run of the pattern has a fixed width, so success means that the text had all 19
    // characters.
    text.remove_prefix(kIsoPattern.size());
    if (Take(text, ".")) {
        // Digits past the sixth add nothing, because unit has reached 0 by then.
        for (std::int64_t unit = kSecond / 10; StartsWithDigit(text); unit /= 10, text.remove_prefix(1)) {
            time->microseconds += unit * (text[0] - '0');
        }
    }
    time->utc = !text.empty();
    if (text.empty() || text == "Z") return time;

    const bool ahead = Take(text, "+");
    // The offset is parsed as a time on the zero date, so subtracting DateTime() leaves its
    // length. A zone ahead of UTC is taken off: 13:05 at +03:00 is 10:05 UTC.
    const std::optional<DateTime> offset = ahead || Take(text, "-") ? ParseExact(text, "HH:mm") : std::nullopt;
    if (!offset) return std::nullopt;
    return time->AddSeconds((*offset - DateTime()).count() * (ahead ? -1 : 1));
}

Json DateTime::ToJson() const { return IsoText(); }

void DateTime::FromJson(const Json& json) {
    const std::optional<DateTime> time = ParseIso(json.AsString());
    // Thrown before the assignment, so a text that does not parse leaves the old value in place.
    if (!time) throw JsonError("expected an ISO 8601 date and time");
    *this = *time;
}
