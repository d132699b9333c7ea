/*
 * Repairs UTF-8 and converts Base64. RepairUtf8 eats its input from the front, a run of ASCII or
 * one sequence at a time, while Encode and Decode shift bits through a small buffer that gives out
 * a digit or a byte as soon as it holds enough.
 */
#include "platform/core/Encoding.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

struct Sequence {
    std::size_t length;
    bool valid;
};

/// The multi-byte sequence at the start of `bytes`, or as much of one as there is.
Sequence FirstSequence(std::string_view bytes) {
    const std::uint8_t lead = bytes[0];
    if (lead < 0xC2 || lead > 0xF4) return {1, false};
    const std::size_t length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // The second byte's range rules out overlong forms, surrogates and whatever lies beyond U+10FFFF.
    std::uint8_t low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    std::uint8_t high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    for (std::size_t i = 1; i < length; ++i, low = 0x80, high = 0xBF) {
        const std::uint8_t next = i < bytes.size() ? bytes[i] : 0;
        // The first i bytes were still good, so they become one U+FFFD together and the bad byte
        // is looked at afresh: E2 82 41 gives U+FFFD and then "A". A missing byte reads as 0 and
        // fails here too.
        if (next < low || next > high) return {i, false};
    }
    return {length, true};
}

}  // namespace

std::string RepairUtf8(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    while (!bytes.empty()) {
        const std::size_t ascii = std::ranges::find_if(bytes, [](char c) { return c & 0x80; }) - bytes.begin();
        const auto [length, valid] = ascii > 0 ? Sequence{ascii, true} : FirstSequence(bytes);
        text += valid ? bytes.substr(0, length) : "\uFFFD";
        bytes.remove_prefix(length);
    }
    return text;
}

namespace Base64 {

std::string Encode(std::string_view bytes) {
    std::string text;
    std::uint32_t bits = 0;
    int count = 0;
    for (const std::uint8_t byte : bytes) {
        bits = bits << 8 | byte;
        for (count += 8; count >= 6; count -= 6) text += kAlphabet[bits >> (count - 6) & 63];
    }
    // One or two bytes in the last group leave 2 or 4 bits, filled up with zeros: "M" gives 19 and
    // then 01 padded to 16, so "TQ==".
    if (count > 0) text += kAlphabet[bits << (6 - count) & 63];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

std::optional<std::string> Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    // A third "=" stays and fails the lookup below, as does one in the middle.
    for (int padding = 0; padding < 2 && text.ends_with('='); ++padding) text.remove_suffix(1);

    std::string bytes;
    std::uint32_t bits = 0;
    int count = 0;
    for (const char digit : text) {
        const std::size_t value = kAlphabet.find(digit);
        if (value == kAlphabet.npos) return std::nullopt;
        bits = bits << 6 | static_cast<std::uint32_t>(value);
        if ((count += 6) >= 8) bytes += static_cast<char>(bits >> (count -= 8));
    }
    return bytes;
}

std::optional<std::string> DecodeUrl(std::string_view text) {
    std::string standard(text);
    std::ranges::replace(standard, '-', '+');
    std::ranges::replace(standard, '_', '/');
    while (standard.size() % 4 != 0) standard += '=';
    // A length of 4n + 1 has been given three "=" by now, which Decode refuses.
    return Decode(standard);
}

}  // namespace Base64
