/*
 * Measures glyphs with FreeType and draws their distance fields into one shared texture. `GlyphOf`
 * loads the index and advance of a character on first use and keeps them; `PictureOf` adds the
 * field when the glyph is first wanted for drawing. `Draw` passes the outline through a `Pen` into
 * a `DistanceField`, then copies the result to the place that `Reserve` found. Without a usable
 * font file the face stays null, advances and kerning are 0, and no character has a picture.
 */
#include "platform/ui/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <fmt/format.h>

#include "platform/assets/Assets.h"
#include "platform/core/Log.h"
#include "platform/ui/DistanceField.h"

namespace {

constexpr std::string_view kFontFile = "fonts/Comfortaa-Bold.ttf";
constexpr int kEdgesPerCurve = 4;

/// Turns FreeType's lines and curves into the edges of a field.
struct Pen {
    DistanceField& field;
    float texelsPerUnit;
    // The field's lower left corner in texels from the glyph's origin; subtracting it makes the
    // outline start inside the field.
    Vec2 corner;
    Vec2 at;

    Vec2 ToField(const FT_Vector* point) const { return Vec2(point->x, point->y) * texelsPerUnit - corner; }
    void LineTo(Vec2 point) { field.AddEdge(std::exchange(at, point), point); }

    void CurveTo(Vec2 first, Vec2 second, Vec2 end) {
        // Copied because each `LineTo` moves `at`, while the curve's formula needs its true start.
        const Vec2 start = at;
        for (int i = 1; i < kEdgesPerCurve; ++i) {
            const float t = static_cast<float>(i) / kEdgesPerCurve, s = 1 - t;
            LineTo(start * (s * s * s) + first * (3 * s * s * t) + second * (3 * s * t * t) + end * (t * t * t));
        }
        // The last edge goes to `end` itself rather than a computed point, so rounding cannot open
        // the outline.
        LineTo(end);
    }

    static int Move(const FT_Vector* to, void* user) {
        Pen& pen = *static_cast<Pen*>(user);
        // A new contour begins without an edge from the last one.
        pen.at = pen.ToField(to);
        // Any other value would make FreeType stop the outline here.
        return 0;
    }
    static int Line(const FT_Vector* to, void* user) {
        Pen& pen = *static_cast<Pen*>(user);
        pen.LineTo(pen.ToField(to));
        return 0;
    }
    static int Conic(const FT_Vector* control, const FT_Vector* to, void* user) {
        Pen& pen = *static_cast<Pen*>(user);
        const Vec2 pull = pen.ToField(control), end = pen.ToField(to);
        // The same curve as a cubic: its control points lie two thirds of the way from each end to
        // the single one.
        pen.CurveTo(Lerp(pen.at, pull, 2.0f / 3), Lerp(end, pull, 2.0f / 3), end);
        return 0;
    }
    static int Cubic(const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* user) {
        Pen& pen = *static_cast<Pen*>(user);
        pen.CurveTo(pen.ToField(first), pen.ToField(second), pen.ToField(to));
        return 0;
    }
};

}  // namespace

Font::Font() : file(Assets::Read(kFontFile)) {
    texture.width = texture.height = GlyphTexture::kLargestSide;
    texture.spread = kSpread;
    if (file.empty()) return;
    const auto* bytes = reinterpret_cast<const FT_Byte*>(file.data());
    if (FT_Init_FreeType(&library) || FT_New_Memory_Face(library, bytes, std::ssize(file), 0, &face)) {
        face = nullptr;
        Log::Error(fmt::format("{} is not a font", kFontFile));
    }
}

Font::~Font() {
    // This frees the face as well.
    if (library) FT_Done_FreeType(library);
}

float Font::Kerning(char32_t left, char32_t right) {
    FT_Vector kerning{};
    if (!face || !FT_HAS_KERNING(face)) return 0;
    FT_Get_Kerning(face, GlyphOf(left).index, GlyphOf(right).index, FT_KERNING_UNSCALED, &kerning);
    // From font units to ems: -50 in a face of 1000 units per em becomes -0.05.
    return static_cast<float>(kerning.x) / face->units_per_EM;
}

const Font::Picture* Font::PictureOf(char32_t character) {
    Glyph& glyph = GlyphOf(character);
    // Marked before the attempt, so a glyph that fails, as when the texture is full, is not tried
    // again on every call.
    if (!std::exchange(glyph.drawn, true)) Log::Guarded([&] { Draw(glyph); });
    return glyph.picture.box.Size().x > 0 ? &glyph.picture : nullptr;
}

Font::Glyph& Font::GlyphOf(char32_t character) {
    // References into the map survive later insertions, so pictures handed out earlier stay valid.
    const auto [entry, isNew] = glyphs.try_emplace(character);
    Glyph& glyph = entry->second;
    if (!isNew || !face) return glyph;
    glyph.index = FT_Get_Char_Index(face, character);
    // FreeType returns 0 for success. Without scaling, the outline and advance are in font units.
    if (!FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_SCALE)) {
        glyph.advance = static_cast<float>(face->glyph->advance.x) / face->units_per_EM;
    }
    return glyph;
}

void Font::Draw(Glyph& glyph) {
    if (!face || FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_SCALE) || face->glyph->outline.n_points == 0) return;
    FT_Outline& outline = face->glyph->outline;
    FT_BBox extent;
    // This box encloses the curves' control points too, so it may be larger than the glyph but
    // never cuts it.
    FT_Outline_Get_CBox(&outline, &extent);
    const float texelsPerUnit = kTexelsPerEm / face->units_per_EM;
    // Rounded outwards to whole texels, then widened by the spread: an extent from 2.4 to 30.1
    // becomes -10 to 43, a field 53 wide.
    const Vec2 low = glm::floor(Vec2(extent.xMin, extent.yMin) * texelsPerUnit) - Vec2(kSpread);
    const Vec2 high = glm::ceil(Vec2(extent.xMax, extent.yMax) * texelsPerUnit) + Vec2(kSpread);
    const glm::ivec2 size = high - low;

    DistanceField field(size, kSpread);
    Pen pen{field, texelsPerUnit, low};
    const FT_Outline_Funcs strokes{Pen::Move, Pen::Line, Pen::Conic, Pen::Cubic};
    FT_Outline_Decompose(&outline, &strokes, &pen);

    // May throw, which leaves the texels and the glyph's empty picture as they were.
    const glm::ivec2 place = Reserve(size);
    // Takes the memory with the first glyph; later calls find the size unchanged.
    texture.texels.resize(static_cast<std::size_t>(texture.width) * texture.height);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) texture.texels[(place.y + y) * texture.width + place.x + x] = field.At(x, y);
    }
    ++texture.revision;
    const Vec2 textureSize(texture.width, texture.height);
    glyph.picture = {{low / kTexelsPerEm, high / kTexelsPerEm},
                     {Vec2(place) / textureSize, Vec2(place + size) / textureSize}};
}

glm::ivec2 Font::Reserve(glm::ivec2 size) {
    // Glyphs stand side by side on shelves. When one does not fit in the row, the next shelf
    // starts above the tallest glyph of this one.
    if (shelfEnd.x + size.x > texture.width) shelfEnd = {0, shelfEnd.y + std::exchange(shelfHeight, 0)};
    if (shelfEnd.y + size.y > texture.height) throw std::length_error("The glyph texture is full");
    shelfHeight = std::max(shelfHeight, size.y);
    return std::exchange(shelfEnd, shelfEnd + glm::ivec2(size.x, 0));
}
