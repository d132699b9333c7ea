#pragma once

#include <chrono>
#include <string>
#include <vector>

/// Durations as text, with unit postfixes that the language table supplies.
namespace Tolvex::TimerFormat {

using TimeSpan = std::chrono::milliseconds;
/// The units of days, hours, minutes and seconds, in that order.
using Postfixes = std::vector<std::string>;

const Postfixes& TimeIds();
/// Ignores a list of fewer than four.
void SetTimePostfixes(Postfixes newTimeIds);

/// "1h"
std::string OneDigitTime(double seconds);
/// "1h 2m"
std::string ShortTime_ZeroesFree(double seconds);
/// "01h 02m"
std::string ShortTime(double seconds);
std::string ShortTime(TimeSpan span, const Postfixes& units);
/// "01h 02m 05s"
std::string LongTime(double seconds);
std::string LongTime(TimeSpan span, const Postfixes& units);
/// "01:02:05"
std::string TimeWithoutLocale(double seconds);

}  // namespace Tolvex::TimerFormat
