/*
 * Packs rasterised sprites, a copy of the glyph texture and a small white block into one square GL
 * texture, and answers where each lies in texture coordinates. A sprite is looked up by its
 * address and octave; on a miss it is rasterised, given a place by the skyline and uploaded. When
 * there is no place the lookup answers nothing, and MakeRoom has to come before another try. Reset
 * gives the sprites' places away again, so sprite regions handed out before it no longer hold.
 */
#include "platform/device/SpriteAtlas.h"

#include <algorithm>

#include "platform/device/Bitmap.h"
#include "platform/render/GlyphTexture.h"
#include "platform/render/Sprite.h"

namespace {

const Vec2 kReferenceScreen{540, 960};
constexpr int kFirstSide = 2048;
constexpr int kGlyphSide = GlyphTexture::kLargestSide;
/// Two by two white texels lie beyond the glyphs.
constexpr int kWhiteRow = kGlyphSide + 1;
/// So that any sprite fits into an empty atlas.
constexpr float kLargestPicture = kFirstSide - kWhiteRow - 4;
/// The screen's scale is rounded up to this, so that dragging the window's edge rarely redraws the sprites.
constexpr float kScaleStep = 0.25f;
constexpr int kSmallestOctave = -2;
constexpr int kLargestOctave = 1;
/// A button that swells a little keeps its picture.
constexpr float kOctaveSlack = 0.2f;
constexpr int kColumnWidth = 4;

int ColumnsFor(int width) { return (width + kColumnWidth - 1) / kColumnWidth; }

/// Repeats the picture's edge one texel outwards, which keeps its neighbours out of the filter.
Bitmap WithMargin(const Bitmap& picture) {
    Bitmap padded(picture.width + 2, picture.height + 2);
    for (int y = 0; y < padded.height; ++y) {
        const int row = std::clamp(y - 1, 0, picture.height - 1);
        for (int x = 0; x < padded.width; ++x)
            padded.At(x, y) = picture.At(std::clamp(x - 1, 0, picture.width - 1), row);
    }
    return padded;
}

}  // namespace

SpriteAtlas::SpriteAtlas() { Reset(kFirstSide); }

void SpriteAtlas::BeginFrame(Vec2 screenSize) {
    emptiedThisFrame = false;
    const Vec2 scales = screenSize / kReferenceScreen;
    // The tighter direction decides: 700 by 1280 pixels give 1.30 and 1.33, and 1.30 is rounded up
    // to 1.5.
    const float scale = std::ceil(std::min(scales.x, scales.y) / kScaleStep) * kScaleStep;
    if (std::exchange(screenScale, scale) != scale) Reset(side);
}

void SpriteAtlas::MakeRoom() {
    GLint largestSide = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largestSide);
    // The first call in a frame keeps the size, since sprites of earlier frames may have filled
    // the atlas. A second one means that this frame alone needs more, so the side doubles, up to
    // what GL allows.
    Reset(std::exchange(emptiedThisFrame, true) ? std::min(side * 2, largestSide) : side);
}

void SpriteAtlas::Reset(int newSide) {
    regions.clear();
    skyline.assign(newSide / kColumnWidth, 0);
    std::fill_n(skyline.begin(), ColumnsFor(kGlyphSide + 1), kWhiteRow + 2);
    // With the side unchanged the texture stays, and with it the glyphs and the white block, whose
    // columns the skyline keeps from the sprites.
    if (std::exchange(side, newSide) == newSide) return;

    glDeleteTextures(1, &texture);
    texture = MakeGlTexture({side, side}, nullptr, GL_CLAMP_TO_EDGE);
    const Bitmap::Pixel white{255, 255, 255, 255};
    const std::array block{white, white, white, white};
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, kWhiteRow, 2, 2, GL_RGBA, GL_UNSIGNED_BYTE, block.data());
    // The new texture holds no glyphs. Without a revision the next Find copies them, and without
    // the old copy it sends all rows.
    glyphRevision.reset();
    copiedGlyphs.clear();
}

int SpriteAtlas::OctaveFor(const Sprite& sprite, float pixelsPerUnit) const {
    // The slices of one sprite are stretched differently, but have to match.
    if (sprite.Sliced()) return 0;
    // The slack allows about 15 percent of enlargement. At a screen scale of 2, 2.2 pixels per
    // unit give ceil(0.14 - 0.2) = 0, while 2.4 give ceil(0.26 - 0.2) = 1.
    const float octave = std::ceil(std::log2(pixelsPerUnit / screenScale) - kOctaveSlack);
    // A size of zero gives minus infinity, which the comparison catches before the cast to int,
    // where it would be undefined.
    return octave > kSmallestOctave ? static_cast<int>(std::min<float>(octave, kLargestOctave)) : kSmallestOctave;
}

std::optional<SpriteAtlas::Region> SpriteAtlas::Find(const Sprite& sprite, float pixelsPerUnit) {
    const std::pair key(&sprite, OctaveFor(sprite, pixelsPerUnit));
    if (const auto known = regions.find(key); known != regions.end()) return known->second;

    const std::optional<Region> added = Add(sprite, std::ldexp(screenScale, key.second));
    // A failure is not remembered, so the same sprite can be tried again after MakeRoom.
    if (added) regions[key] = *added;
    return added;
}

std::optional<SpriteAtlas::Region> SpriteAtlas::Add(const Sprite& sprite, float pixelsPerUnit) {
    const float scale = std::min(pixelsPerUnit, kLargestPicture / std::max(sprite.Size().x, sprite.Size().y));
    const glm::ivec2 size = glm::max(glm::round(sprite.Size() * scale), 1.0f);
    const std::optional<glm::ivec2> corner = Allocate(size + 2);
    if (!corner) return std::nullopt;

    Bitmap picture = WithMargin(Bitmap::Of(sprite, size.x, size.y));
    picture.Premultiply();
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner->x, corner->y, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    picture.pixels.data());

    const bool opaque = std::ranges::all_of(picture.pixels, [](Bitmap::Pixel pixel) { return pixel.a == 255; });
    // The region starts at the picture's lower left inside the margin and runs up, hence the
    // negative height. A 10 by 20 picture at corner (0, 100) goes from (1, 121) to (11, 101).
    const Vec2 lowerLeft(corner->x + 1, corner->y + 1 + size.y);
    return Region{lowerLeft / static_cast<float>(side), Vec2(size.x, -size.y) / static_cast<float>(side), opaque};
}

// Picks the place with the smallest row, the leftmost on a tie. The rectangle has to start beyond
// the fullest column that it covers; gaps over the other columns stay unused until the next Reset.
std::optional<glm::ivec2> SpriteAtlas::Allocate(glm::ivec2 size) {
    const int columns = ColumnsFor(size.x);
    auto best = skyline.end();
    // One row too far, so that only a row with space for the whole height beats it.
    int bestRow = side - size.y + 1;
    for (auto column = skyline.begin(); skyline.end() - column >= columns; ++column) {
        const int row = *std::max_element(column, column + columns);
        if (row < bestRow) std::tie(best, bestRow) = std::pair(column, row);
    }
    if (best == skyline.end()) return std::nullopt;
    std::fill_n(best, columns, bestRow + size.y);
    return glm::ivec2((best - skyline.begin()) * kColumnWidth, bestRow);
}

SpriteAtlas::Region SpriteAtlas::Find(const GlyphTexture& glyphs) {
    if (std::exchange(glyphRevision, glyphs.revision) != glyphs.revision) CopyChangedRows(glyphs);
    return {Vec2(0), Vec2(glyphs.width, glyphs.height) / static_cast<float>(side)};
}

SpriteAtlas::Region SpriteAtlas::White() const {
    // The point where the four white texels meet, so that linear filtering reads nothing else. The
    // empty extent sends every coordinate there.
    return {Vec2(1, kWhiteRow + 1) / static_cast<float>(side), Vec2(0), true};
}

// Uploads one span, from the first row that differs from the previous copy to the last: if rows 40
// and 55 changed, rows 40 to 55 are sent.
void SpriteAtlas::CopyChangedRows(const GlyphTexture& glyphs) {
    const std::vector<std::uint8_t>& texels = glyphs.texels;
    int firstRow = 0, endRow = glyphs.height;
    if (copiedGlyphs.size() == texels.size()) {
        const auto same = [&](std::ptrdiff_t row) {
            const auto start = texels.begin() + row * glyphs.width;
            return std::equal(start, start + glyphs.width, copiedGlyphs.begin() + row * glyphs.width);
        };
        while (firstRow < endRow && same(firstRow)) ++firstRow;
        while (firstRow < endRow && same(endRow - 1)) --endRow;
    }
    copiedGlyphs = texels;

    Bitmap rows(glyphs.width, endRow - firstRow);
    const int firstTexel = firstRow * glyphs.width;
    for (std::size_t i = 0; i < rows.pixels.size(); ++i) rows.pixels[i].a = texels[firstTexel + i];
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, rows.width, rows.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    rows.pixels.data());
}
