/*
 * Turns the shapes of one graphic into quads for the draw list, with corners moved by the node's
 * placement and alpha multiplied by the node's. A node with a camera sends its quads to the list
 * as labels; without one they go in as screen quads with the node's clip.
 */
#include "platform/ui/Painter.h"

#include "platform/render/DrawList.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Font.h"
#include "platform/ui/RectTransform.h"

namespace {

/// Texels round a glyph's ink that are drawn, so that its edge can be smoothed at the smallest sizes.
constexpr float kGlyphFringe = 3;

}  // namespace

void Painter::Box(const Rect& box, const Rect& uv, const Sprite* sprite, Color color) {
    Quad quad = MakeBox(box, uv, color);
    quad.sprite = sprite;
    Add(quad);
}

void Painter::Triangle(const Rect& box, Vec2 a, Vec2 b, Vec2 c, const Sprite* sprite, Color color) {
    color.a *= node.alpha;
    const auto corner = [&](Vec2 uv) { return Quad::Corner{Place(box.min + box.Size() * uv), uv, color}; };
    // The third corner is given twice, so the quad's second half has no area.
    Add({.corners = {corner(a), corner(b), corner(c), corner(c)}, .sprite = sprite});
}

void Painter::Glyph(char32_t character, Vec2 pen, float em, Color color, float thickening) {
    Font& font = Engine::Get<Font>();
    const Font::Picture* picture = font.PictureOf(character);
    if (!picture) return;

    // The empty part of the field is left out: a software renderer pays for every pixel.
    const float outline = thickening * Font::kTexelsPerEm;
    // In texels: what the outline and the fringe leave of the spread, never below 0, which would
    // enlarge the box. Box and uv are trimmed alike, or the glyph would be stretched.
    const float unused = std::max(Font::kSpread - outline - kGlyphFringe, 0.0f);
    const Rect box = Insets::All(unused / Font::kTexelsPerEm).Shrink(picture->box);
    const Rect uv = Insets::All(unused / font.Texture().width).Shrink(picture->uv);

    Quad quad = MakeBox({pen + box.min * em, pen + box.max * em}, uv, color);
    quad.glyphs = &font.Texture();
    // Taken from a finished corner because that colour already includes the node's alpha.
    quad.outlineColor = quad.corners[0].color;
    quad.outlineWidth = outline;
    Add(quad);
}

void Painter::Stage(const ViewStage& stage, float alpha) {
    // Under a node with a camera a stage is not drawn at all.
    if (!node.camera) list.AddStage(stage, node.rect->ScreenRect(), node.clip, alpha * node.alpha);
}

Quad Painter::MakeBox(const Rect& box, const Rect& uv, Color color) const {
    color.a *= node.alpha;
    return {.corners = {{{Place(box.min), uv.min, color},
                         {Place({box.min.x, box.max.y}), {uv.min.x, uv.max.y}, color},
                         {Place(box.max), uv.max, color},
                         {Place({box.max.x, box.min.y}), {uv.max.x, uv.min.y}, color}}}};
}

void Painter::Add(const Quad& quad) {
    if (node.camera) {
        list.AddLabel(quad);
    } else {
        list.AddScreenQuad(quad, node.clip);
    }
}
