#pragma once

#include <optional>
#include <string>
#include <string_view>

/// `bytes` with U+FFFD in place of every sequence that is not UTF-8.
std::string RepairUtf8(std::string_view bytes);

/// RFC 4648, without line breaks.
namespace Base64 {

std::string Encode(std::string_view bytes);
/// None for anything but the standard alphabet with its "=" padding.
std::optional<std::string> Decode(std::string_view text);
/// The URL-safe alphabet; the padding may be left out.
std::optional<std::string> DecodeUrl(std::string_view text);

}  // namespace Base64
