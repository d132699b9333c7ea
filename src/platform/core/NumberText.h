#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace NumberText {

/// As the device writes a number: at most 7 significant digits (15 for a double), no trailing zeros, no grouping, and
/// its own decimal separator. So 1.5f is "1.5" or "1,5", and 0.1f * 3 * 100 is "30".
std::string General(float value);
std::string General(double value);

/// With exactly that many decimals, and the device's decimal separator.
std::string Fixed(double value, int decimals);

/// A finite number with a point as its separator, whatever the device; white space around it is ignored.
std::optional<float> ParseFloat(std::string_view text);

}  // namespace NumberText
