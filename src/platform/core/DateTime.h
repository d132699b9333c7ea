#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class Json;

/// A calendar date and time of day in the years 1 to 9999; arithmetic stops at those ends. Comparing and subtracting
/// go by the reading alone, so keep local times with local ones and UTC with UTC.
class DateTime {
public:
    /// `.count()` is in seconds; compare it with any std::chrono duration.
    using Span = std::chrono::duration<double>;

    /// The zero date, the earliest that there is. It stands for no time.
    constexpr DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// The device's clock, in its time zone.
    static DateTime Now();
    static DateTime UtcNow();
    /// In UTC.
    static DateTime FromUnixSeconds(std::int64_t seconds);

    bool IsZero() const { return microseconds == 0; }
    /// Takes this as UTC.
    DateTime ToLocal() const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    /// The same day at 00:00.
    DateTime Date() const;

    DateTime AddSeconds(double seconds) const;
    DateTime AddMinutes(double minutes) const { return AddSeconds(minutes * 60); }
    DateTime AddHours(double hours) const { return AddMinutes(hours * 60); }
    DateTime AddDays(double days) const { return AddHours(days * 24); }
    Span operator-(DateTime earlier) const { return std::chrono::microseconds(microseconds - earlier.microseconds); }

    bool operator==(DateTime other) const { return microseconds == other.microseconds; }
    std::strong_ordering operator<=>(DateTime other) const { return microseconds <=> other.microseconds; }

    /// A pattern has yyyy, yy, MM, dd, HH, hh (12-hour clock), mm, ss and tt (AM or PM); M, d, H and h drop the
    /// leading zero. Other characters stand for themselves, whatever the device's language.
    std::string Format(std::string_view pattern) const;
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern);

    /// The general form of the device's language: "6/15/2025 1:05:09 PM" or "15.06.2025 13:05:09".
    std::string GeneralText() const;
    /// Reads either of those, so a stored time survives a change of language, and ISO 8601.
    static std::optional<DateTime> Parse(std::string_view text);

    /// ISO 8601, such as "2025-06-15T13:05:09.25Z"; the "Z" only for UTC. This is also the JSON form.
    std::string IsoText() const;
    Json ToJson() const;
    void FromJson(const Json& json);

private:
    static std::optional<DateTime> ParseIso(std::string_view text);
    std::chrono::year_month_day Calendar() const;

    /// Since the zero date.
    std::int64_t microseconds = 0;
    bool utc = false;
};
