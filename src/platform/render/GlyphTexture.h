#pragma once

#include <cstdint>
#include <vector>

/// The signed-distance fields of glyphs, one byte a texel: 128 on a glyph's edge, more inside it.
/// Whoever changes it raises `revision`, and the device then takes a new copy.
struct GlyphTexture {
    static constexpr int kLargestSide = 1024;

    int width = 0;
    int height = 0;
    /// Row after row. Texture coordinate (0, 0) is the outer corner of the first texel, (1, 1) that of the last.
    std::vector<std::uint8_t> texels;
    /// How many texels from the edge the field reaches 0 and 255.
    float spread = 8;
    std::uint32_t revision = 0;
};
