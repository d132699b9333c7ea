/*
 * Turns durations into text in two steps. Parts splits a span into days, hours, minutes and
 * seconds; Leading then picks the first unit to show and Join writes a run of units from there.
 * The public functions differ in how far Leading may go, where the run ends and how wide the
 * numbers are. The overloads that take only seconds share one postfix list, kept by the Engine.
 */
#include "framework/core/TimerFormat.h"

#include <array>
#include <cmath>

#include <fmt/format.h>

#include "platform/scene/Engine.h"

namespace Tolvex::TimerFormat {
namespace {

// The order is an index into both Parts::amounts and Postfixes, so all three must change together.
enum Unit { kDays, kHours, kMinutes, kSeconds, kUnitCount };

struct CurrentUnits final : System {
    Postfixes postfixes{"d", "h", "m", "s"};
};

// Rounds to the nearest millisecond before Parts cuts off the fraction: 59.9996 becomes 60000 ms,
// and so one minute rather than 59 seconds.
TimeSpan SpanOf(double seconds) { return TimeSpan(std::llround(seconds * 1000)); }

struct Parts {
    explicit Parts(TimeSpan span) {
        const long long whole = span.count() / 1000;
        // 93784 seconds give 1 day, 2 hours, 3 minutes and 4 seconds. Days have no upper limit.
        amounts = {whole / 86400, whole / 3600 % 24, whole / 60 % 60, whole % 60};
    }

    /// The largest unit that is not zero, but none smaller than `smallest`.
    int Leading(Unit smallest) const {
        // A zero span runs on to `smallest`, so there is still a unit to print.
        int unit = kDays;
        while (unit < smallest && amounts[unit] == 0) ++unit;
        return unit;
    }

    std::string Join(int first, int last, int digits, const Postfixes& units, char separator = ' ') const {
        std::string text;
        for (int unit = first; unit <= last; ++unit) {
            if (unit != first) text += separator;
            // `digits` is a minimum width, so 120 days keep three digits. A list too short for
            // `unit` makes at() throw std::out_of_range.
            text += fmt::format("{:0{}}{}", amounts[unit], digits, units.at(unit));
        }
        return text;
    }

    std::array<long long, kUnitCount> amounts;
};

std::string TwoParts(TimeSpan span, int digits, const Postfixes& units) {
    const Parts parts(span);
    // Stopping at minutes keeps first + 1 within the array: 59 seconds give "0m 59s" with one
    // digit.
    const int first = parts.Leading(kMinutes);
    return parts.Join(first, first + 1, digits, units);
}

}  // namespace

const Postfixes& TimeIds() { return Engine::Get<CurrentUnits>().postfixes; }

void SetTimePostfixes(Postfixes newTimeIds) {
    if (newTimeIds.size() >= kUnitCount) Engine::Get<CurrentUnits>().postfixes = std::move(newTimeIds);
}

std::string OneDigitTime(double seconds) {
    const Parts parts(SpanOf(seconds));
    const int unit = parts.Leading(kSeconds);
    return parts.Join(unit, unit, 1, TimeIds());
}

std::string ShortTime_ZeroesFree(double seconds) { return TwoParts(SpanOf(seconds), 1, TimeIds()); }

std::string ShortTime(double seconds) { return ShortTime(SpanOf(seconds), TimeIds()); }

std::string ShortTime(TimeSpan span, const Postfixes& units) { return TwoParts(span, 2, units); }

std::string LongTime(double seconds) { return LongTime(SpanOf(seconds), TimeIds()); }

std::string LongTime(TimeSpan span, const Postfixes& units) {
    const Parts parts(span);
    // Hours are shown even when zero, and days only when there are some: 65 seconds give "00h 01m
    // 05s".
    return parts.Join(parts.Leading(kHours), kSeconds, 2, units);
}

std::string TimeWithoutLocale(double seconds) {
    const Parts parts(SpanOf(seconds));
    // Four empty postfixes satisfy at() in Join and leave just the numbers: 65 seconds give
    // "01:05".
    return parts.Join(parts.Leading(kMinutes), kSeconds, 2, Postfixes(kUnitCount), ':');
}

}  // namespace Tolvex::TimerFormat
