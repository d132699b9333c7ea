/*
 * Turns UTF-8 text into symbols with advances and packs these into lines that keep to a given
 * width where possible. Read fills the symbols, Break makes lines from them and Extent measures
 * the lines, so they run in that order. Break leaves the symbols alone and can be repeated for
 * another width without a new Read.
 */
#include "platform/ui/TextLayout.h"

#include <bit>
#include <charconv>
#include <optional>

#include "platform/scene/Engine.h"
#include "platform/ui/Font.h"

namespace {

/// Takes one character off the front. A malformed sequence gives a question mark for its first byte.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const std::size_t length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4 || text.size() < length - 1) return '?';

    // The mask keeps the payload bits of the first byte. For the bytes C3 A9 the length is 2, so 3
    // shifted by six and joined with 0x29 gives 0xE9.
    char32_t character = lead & (0x7F >> length);
    for (const char byte : text.substr(0, length - 1)) {
        if ((byte & 0xC0) != 0x80) return '?';
        character = character << 6 | (byte & 0x3F);
    }
    text.remove_prefix(length - 1);
    return character;
}

/// Takes a whole `<sprite=N>` off the front, or nothing.
std::optional<std::size_t> TakeSpriteTag(std::string_view& text) {
    constexpr std::string_view kOpening = "<sprite=";
    if (!text.starts_with(kOpening)) return {};
    const char* end = text.data() + text.size();
    std::size_t index = 0;
    const auto [rest, error] = std::from_chars(text.data() + kOpening.size(), end, index);
    if (error != std::errc() || rest == end || *rest != '>') return {};
    text = {rest + 1, end};
    return index;
}

}  // namespace

void TextLayout::Read(std::string_view text) {
    symbols.clear();
    Font& font = Engine::Get<Font>();
    while (!text.empty()) {
        if (const auto index = TakeSpriteTag(text)) {
            symbols.push_back(
                {0, *index < font.inlineSprites.size() ? font.inlineSprites[*index] : nullptr, kSpriteSize});
            continue;
        }
        char32_t character = TakeCharacter(text);
        if (character == '\t') character = ' ';
        if (character < ' ' && character != '\n') continue;
        // Kerning goes into the advance of the symbol before. Sprites, whose character is 0,
        // blanks and line feeds take none.
        if (!symbols.empty() && symbols.back().character > ' ') {
            symbols.back().advance += font.Kerning(symbols.back().character, character);
        }
        symbols.push_back({character, nullptr, character == '\n' ? 0 : font.Advance(character)});
    }
}

void TextLayout::Break(float width) {
    lines.clear();
    cutsAWord = false;
    // AddLine answers an index beyond `begin`, so this ends. A line feed at the very end adds no
    // empty line.
    for (std::size_t begin = 0; begin < symbols.size();) begin = AddLine(begin, width);
}

std::size_t TextLayout::AddLine(std::size_t begin, float width) {
    Line line{begin, begin, 0};
    Line toLastBreak = line;
    std::size_t afterLastBreak = begin;
    float pen = 0;
    for (std::size_t i = begin; i < symbols.size(); ++i) {
        const char32_t character = symbols[i].character;
        if (character == '\n') {
            lines.push_back(line);
            return i + 1;
        }
        pen += symbols[i].advance;
        if (character != ' ') {
            // The first visible symbol of a line is taken even when it is too wide, or the
            // breaking would never move on.
            if (pen > width && line.end > begin) {
                const bool canBreak = toLastBreak.end > begin;
                cutsAWord |= !canBreak;
                // With "aa bb", advances of 0.5 and a width of 2, the second b brings the pen to
                // 2.5; the line is "aa" and the next starts at index 3.
                lines.push_back(canBreak ? toLastBreak : line);
                return canBreak ? afterLastBreak : i;
            }
            line = {begin, i + 1, pen};
        }
        // A hyphen that starts a word, as in "-5", gives no break.
        const bool joinsWords = character == '-' && i > begin && symbols[i - 1].character != ' ';
        if (character == ' ' || joinsWords) {
            toLastBreak = line;
            afterLastBreak = i + 1;
        }
    }
    lines.push_back(line);
    return symbols.size();
}

Vec2 TextLayout::Extent() const {
    if (lines.empty()) return {};
    return {std::ranges::max(lines, {}, &Line::width).width, 1 + (lines.size() - 1) * kLineHeight};
}
