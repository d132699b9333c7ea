/*
 * Writes numbers with fmt and then swaps the point for the device's separator. Reading takes only
 * the point, so text written for display need not read back.
 */
#include "platform/core/NumberText.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "platform/scene/Engine.h"

namespace NumberText {
namespace {

std::string WithDeviceSeparator(std::string text) {
    if (const std::size_t point = text.find('.'); point != text.npos) {
        text.replace(point, 1, Engine::Current().GetOutside().decimalSeparator);
    }
    return text;
}

/// Adding zero turns a negative zero into a plain one.
std::string WithDigits(double value, int digits) {
    // G drops trailing zeros and switches to an exponent for very large or small values: 1e20 is
    // "1E+20".
    return WithDeviceSeparator(fmt::format("{:.{}G}", value + 0.0, digits));
}

}  // namespace

std::string General(float value) { return WithDigits(value, 7); }
std::string General(double value) { return WithDigits(value, 15); }
std::string Fixed(double value, int decimals) { return WithDeviceSeparator(fmt::format("{:.{}f}", value, decimals)); }

std::optional<float> ParseFloat(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == text.npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
    // from_chars refuses a leading plus. It stays before a minus, or "+-1" would read as -1.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    float value = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    // Trailing characters fail, and so do "inf" and "nan", which from_chars accepts.
    if (error != std::errc() || end != last || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace NumberText
