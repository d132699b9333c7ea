/*
 * Turns backslash escapes into UTF-8 text in one pass from left to right. Unescape asks ReadEscape
 * at each position; that looks at the character after the backslash and passes the number, Unicode
 * and control forms to their own readers. A reader answers the character and the length of the
 * escape, or nothing if it is malformed, and then a single byte is copied unchanged.
 */
#include "services/notifications/Unescape.h"

#include <cctype>
#include <charconv>
#include <optional>

namespace Notifications {
namespace {

struct Escape {
    char32_t character;
    /// With the backslash.
    std::size_t length;
};

// Runs parallel to kControls: a letter's position here is the position of its character there, so
// both must change together.
constexpr std::string_view kLetters = "abefnrtv";
constexpr std::string_view kControls = "\a\b\x1B\f\n\r\t\v";

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit < 0xDC00; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit < 0xE000; }

/// A backslash, a letter and exactly `digits` hexadecimal digits.
std::optional<Escape> ReadHex(std::string_view text, std::size_t digits) {
    // Checked first, so that the end pointer never passes the end of the text.
    if (text.size() < 2 + digits) return std::nullopt;
    const char* end = text.data() + 2 + digits;
    unsigned value = 0;
    // Parsing stops at the first character that is no hexadecimal digit, so stopping early means
    // too few digits: \x4g is malformed.
    if (std::from_chars(text.data() + 2, end, value, 16).ptr != end) return std::nullopt;
    return Escape{value, 2 + digits};
}

/// Half of a surrogate pair is no character, and so malformed.
std::optional<Escape> ReadUtf16(std::string_view text) {
    const std::optional<Escape> first = ReadHex(text, 4);
    if (!first || IsLowSurrogate(first->character)) return std::nullopt;
    if (!IsHighSurrogate(first->character)) return first;

    const std::string_view rest = text.substr(first->length);
    const std::optional<Escape> second = rest.starts_with("\\u") ? ReadHex(rest, 4) : std::nullopt;
    if (!second || !IsLowSurrogate(second->character)) return std::nullopt;
    return Escape{0x10000 + ((first->character - 0xD800) << 10) + (second->character - 0xDC00), 2 * first->length};
}

// Takes one to three digits and needs no failure case, as the caller has seen the first. \101
// gives 65 with length 4; the mask keeps the value to one byte, so \400 gives 0.
Escape ReadOctal(std::string_view text) {
    const std::string_view digits = text.substr(1, 3);
    unsigned value = 0;
    const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), value, 8).ptr;
    return {value & 0xFF, static_cast<std::size_t>(end - text.data())};
}

// The result is the distance from '@', in either case of letter: \cA and \ca both give 1.
std::optional<Escape> ReadControl(std::string_view text) {
    const int letter = text.size() > 2 ? std::toupper(static_cast<unsigned char>(text[2])) : 0;
    if (letter < '@' || letter > '_') return std::nullopt;
    return Escape{static_cast<char32_t>(letter - '@'), 3};
}

std::optional<Escape> ReadEscape(std::string_view text) {
    if (text.size() < 2 || text[0] != '\\') return std::nullopt;
    const unsigned char kind = text[1];
    if (const std::size_t at = kLetters.find(text[1]); at != kLetters.npos) return Escape{char32_t(kControls[at]), 2};
    if (kind >= '0' && kind <= '7') return ReadOctal(text);
    if (kind == 'x') return ReadHex(text, 2);
    if (kind == 'u') return ReadUtf16(text);
    if (kind == 'c') return ReadControl(text);
    // Punctuation and blanks stand for themselves; any other letter or digit means nothing.
    if (kind >= 0x80 || std::isalnum(kind) || kind == '_') return std::nullopt;
    return Escape{kind, 2};
}

// The count of trailing bytes follows from the size of the character, and each of them holds six
// bits. 0x20AC needs two, and becomes E2 82 AC.
void AppendUtf8(std::string& text, char32_t character) {
    constexpr unsigned kLeads[] = {0, 0xC0, 0xE0, 0xF0};
    const int trailing = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    text += static_cast<char>(kLeads[trailing] | character >> 6 * trailing);
    for (int i = trailing - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
}

}  // namespace

std::string Unescape(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        const std::optional<Escape> escape = ReadEscape(text);
        escape ? AppendUtf8(plain, escape->character) : plain.push_back(text.front());
        // At least one byte goes each time, so the loop ends. After a malformed escape only the
        // backslash is passed over, and reading resumes at the character behind it.
        text.remove_prefix(escape ? escape->length : 1);
    }
    return plain;
}

}  // namespace Notifications
