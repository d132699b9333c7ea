#pragma once

#include <array>

#include "platform/core/Color.h"
#include "platform/core/Math.h"

class Sprite;
struct GlyphTexture;

/// Four corners filled with a sprite, a glyph or plain colour, seen from both sides. It is drawn as the triangles
/// 0-1-2 and 0-2-3, so repeating a corner makes a triangle.
struct Quad {
    struct Corner {
        /// In the world; or, on the screen, in pixels from the lower left with z unused.
        Vec3 position;
        /// In a sprite, from (0, 0) at its lower left to (1, 1) at its upper right, and never beyond.
        Vec2 uv;
        /// Multiplies a sprite; fills a glyph.
        Color color = kWhite;
    };

    /// The whole of `sprite` round `center`, reaching `right` and `up` from there.
    static Quad Around(Vec3 center, Vec3 right, Vec3 up, const Sprite* sprite, Color color) {
        return {.corners = {{{center - right - up, {0, 0}, color},
                             {center - right + up, {0, 1}, color},
                             {center + right + up, {1, 1}, color},
                             {center + right - up, {1, 0}, color}}},
                .sprite = sprite};
    }

    /// In order round the quad, either way.
    std::array<Corner, 4> corners;
    /// At most one of the two; with neither, the quad is plain colour. A frame uses one glyph texture.
    const Sprite* sprite = nullptr;
    const GlyphTexture* glyphs = nullptr;
    /// A glyph's outline. Its alpha is its own: fade it along with the corners.
    Color outlineColor;
    /// Outwards from the glyph's edge, in texels of the glyph texture; less than its spread.
    float outlineWidth = 0;
    /// Adds its light to what lies behind instead of covering it.
    bool additive = false;
};
