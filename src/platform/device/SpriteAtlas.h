#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/Math.h"
#include "platform/device/GlObjects.h"

class Sprite;
struct GlyphTexture;

/// One texture for everything that quads show, so that text and pictures share a draw call. The glyphs have a corner
/// of it; a sprite is rasterised into the rest when it is first shown, once for each octave of size that it is shown
/// in.
class SpriteAtlas {
public:
    /// Where a picture lies: the texture coordinate of its (0, 0), and the way from there to its (1, 1).
    struct Region {
        Vec2 origin;
        Vec2 extent;
        bool opaque = false;
    };

    SpriteAtlas();

    /// Sprites are rasterised for the screen's size, so a new size can empty the atlas.
    void BeginFrame(Vec2 screenSize);
    /// `pixelsPerUnit` is how large the sprite is shown. Answers nothing when the atlas is full.
    std::optional<Region> Find(const Sprite& sprite, float pixelsPerUnit);
    Region Find(const GlyphTexture& glyphs);
    /// For plain colour.
    Region White() const;
    /// Empties the atlas, and enlarges it when that was already needed in this frame.
    void MakeRoom();

    GLuint Texture() const { return texture; }

private:
    void Reset(int newSide);
    int OctaveFor(const Sprite& sprite, float pixelsPerUnit) const;
    std::optional<Region> Add(const Sprite& sprite, float pixelsPerUnit);
    std::optional<glm::ivec2> Allocate(glm::ivec2 size);
    void CopyChangedRows(const GlyphTexture& glyphs);

    GLuint texture = 0;
    int side = 0;
    float screenScale = 1;
    bool emptiedThisFrame = false;
    /// For each narrow column of the texture, the first row from which it is free.
    std::vector<int> skyline;
    std::map<std::pair<const Sprite*, int>, Region> regions;

    std::optional<std::uint32_t> glyphRevision;
    std::vector<std::uint8_t> copiedGlyphs;
};
