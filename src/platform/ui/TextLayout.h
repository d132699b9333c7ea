#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

class Sprite;

/// A label's text, broken into lines. Lengths are in ems, so one breaking serves any size at which the lines fit.
struct TextLayout {
    static constexpr float kLineHeight = 1.2f;
    /// Of an inline sprite, each way.
    static constexpr float kSpriteSize = 1.2f;

    struct Symbol {
        /// 0 for an inline sprite.
        char32_t character;
        const Sprite* sprite;
        float advance;
    };

    /// The symbols from `begin` up to `end`, without the blanks at which it was broken.
    struct Line {
        std::size_t begin, end;
        float width;
    };

    void Read(std::string_view text);
    /// Breaks after blanks and hyphens, and inside a word only when that alone is wider than `width`.
    void Break(float width);

    /// The first line is one em high, with its capitals in the middle.
    Vec2 Extent() const;

    std::vector<Symbol> symbols;
    std::vector<Line> lines;
    bool cutsAWord = false;
    /// What the label chose for it.
    float fontSize = 0;

private:
    /// Adds the line that starts at `begin`, and answers where the next one starts.
    std::size_t AddLine(std::size_t begin, float width);
};
