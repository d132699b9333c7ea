#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/GlyphTexture.h"
#include "platform/scene/System.h"

class Sprite;
struct FT_FaceRec_;
struct FT_LibraryRec_;

/// The game's one typeface, measured in ems. A glyph's distance field is made when it is first drawn, and serves every
/// size from then on.
class Font final : public System {
public:
    static constexpr float kTexelsPerEm = 48;
    /// How far the field reaches beyond a glyph, in texels.
    static constexpr int kSpread = 12;

    /// Where a glyph's field lies: from the pen on the baseline, and in the texture.
    struct Picture {
        Rect box;
        Rect uv;
    };

    Font();
    ~Font() override;

    float Advance(char32_t character) { return GlyphOf(character).advance; }
    float Kerning(char32_t left, char32_t right);
    /// Null for a blank.
    const Picture* PictureOf(char32_t character);
    const GlyphTexture& Texture() const { return texture; }

    std::vector<const Sprite*> inlineSprites;

private:
    struct Glyph {
        unsigned index = 0;
        float advance = 0;
        bool drawn = false;
        Picture picture;
    };

    Glyph& GlyphOf(char32_t character);
    void Draw(Glyph& glyph);
    /// The lower left texel of a free place of that size. Throws when the texture is full.
    glm::ivec2 Reserve(glm::ivec2 size);

    /// FreeType reads from this for as long as the face lives.
    std::string file;
    FT_LibraryRec_* library = nullptr;
    FT_FaceRec_* face = nullptr;
    std::unordered_map<char32_t, Glyph> glyphs;
    GlyphTexture texture;
    glm::ivec2 shelfEnd{0};
    int shelfHeight = 0;
};
