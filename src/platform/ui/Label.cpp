/*
 * Lays out a text and paints it as glyphs and inline sprites. Setters that change the lines only
 * mark the layout stale, and Laid() rebuilds it when something measures or paints the label. It
 * reads the text again only when stale, but breaks the lines again also when the rect has a new
 * size. PreferredSize() borrows the same layout for another width, so it must leave it stale.
 */
#include "platform/ui/Label.h"

#include <limits>

#include "platform/render/Sprite.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Font.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Painter.h"
#include "platform/ui/TextLayout.h"

namespace {

constexpr float kUnlimited = std::numeric_limits<float>::max();
/// Units by which a text may exceed its rect and still fit, so that rounding never breaks a fitted line.
constexpr float kSlack = 0.25f;
constexpr float kShrinkStep = 0.5f;
constexpr float kWidestOutline = 0.2f;
/// Ems added round every stroke: even the bold cut is thin beside the chunky art.
constexpr float kExtraWeight = 0.012f;
/// In ems below the middle of a line: half the height of a capital.
constexpr float kBaselineDrop = 0.38f;

bool Fits(const TextLayout& layout, Vec2 room) {
    const Vec2 size = layout.Extent() * layout.fontSize;
    return !layout.cutsAWord && size.x <= room.x + kSlack && size.y <= room.y + kSlack;
}

/// Calls `visit` with each symbol and the point on its left, half-way up its line.
template <class Visit>
void ForEachSymbol(const TextLayout& layout, const Rect& block, float alignment, Visit visit) {
    // The pen begins half a font size below the top of the block and steps down from there, as y
    // points up.
    Vec2 pen(0, block.max.y - layout.fontSize / 2);
    for (const TextLayout::Line& line : layout.lines) {
        // Each line is aligned within the block by itself: in a block 100 wide, a line of 60
        // starts 20 in at alignment 0.5 and 40 in at 1.
        pen.x = block.min.x + (block.Size().x - line.width * layout.fontSize) * alignment;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            visit(layout.symbols[i], pen);
            pen.x += layout.symbols[i].advance * layout.fontSize;
        }
        pen.y -= TextLayout::kLineHeight * layout.fontSize;
    }
}

}  // namespace

void Label::SetInlineSprites(const std::vector<std::string>& addresses) {
    // The list belongs to the engine's font, so a new call replaces the sprites of all labels.
    auto& sprites = Engine::Get<Font>().inlineSprites;
    sprites.clear();
    for (const std::string& address : addresses) sprites.push_back(Sprite::Load(address));
}

Label::Label(std::string_view text, float fontSize, Color color)
    : Graphic(Presses::PassThrough), text(text), fontSize(fontSize) {
    SetColor(color);
}

// Defined here because the unique_ptr can only delete a TextLayout where that type is complete.
Label::~Label() = default;

Label& Label::SetText(std::string_view value) {
    if (text == value) return *this;
    text = value;
    return Invalidate();
}

// The exchange stores the new size and yields the old one, so an equal size costs no new layout.
Label& Label::SetFontSize(float value) { return std::exchange(fontSize, value) == value ? *this : Invalidate(); }

Label& Label::SetAlignment(Vec2 value) {
    // Alignment does not affect line breaks and is read afresh by TextRect() and Paint(), so the
    // layout stays valid.
    alignment = value;
    return *this;
}

Label& Label::SetWrap(bool value) {
    wrap = value;
    return Invalidate();
}

Label& Label::SetShrinkToFit(float minimumSize) {
    minimumFontSize = minimumSize;
    return Invalidate();
}

Label& Label::SetOutline(Color color, float width) {
    outlineColor = color;
    outlineWidth = std::clamp(width, 0.0f, kWidestOutline);
    return *this;
}

float Label::EffectiveFontSize() const { return Laid().fontSize; }

bool Label::Spills() const { return !Fits(Laid(), GetRect().Size()); }

Rect Label::TextRect() const {
    const Rect room = GetRect().LocalRect();
    const Vec2 size = Laid().Extent() * Laid().fontSize;
    // A text larger than the rect makes the difference negative, so a centred one sticks out
    // equally on both sides.
    const Vec2 corner = room.min + (room.Size() - size) * alignment;
    return {corner, corner + size};
}

Vec2 Label::PreferredSize(float width) const {
    // Called for its effect: afterwards the layout exists and holds the current text.
    Laid();
    layout->Break(wrap ? (width + kSlack) / fontSize : kUnlimited);
    // The lines now suit `width` and the full font size, not the rect, so the next Laid() must
    // redo them.
    stale = true;
    return layout->Extent() * fontSize;
}

void Label::Paint(Painter& painter) const {
    if (text.empty()) return;
    const TextLayout& laid = Laid();
    const Rect block = TextRect();
    const float em = laid.fontSize;
    const auto paintGlyphs = [&](Color color, float thickening) {
        ForEachSymbol(laid, block, alignment.x, [&](const TextLayout::Symbol& symbol, Vec2 pen) {
            if (symbol.character)
                painter.Glyph(symbol.character, pen - Vec2(0, kBaselineDrop * em), em, color, thickening);
        });
    };

    // All outlines go first, or each would bite into the letter before it.
    if (outlineWidth > 0) paintGlyphs(outlineColor.WithAlpha(outlineColor.a * Alpha()), kExtraWeight + outlineWidth);
    paintGlyphs(GetColor(), kExtraWeight);
    ForEachSymbol(laid, block, alignment.x, [&](const TextLayout::Symbol& symbol, Vec2 pen) {
        if (!symbol.sprite) return;
        const float side = TextLayout::kSpriteSize * em;
        // The pen is half-way up the line, so going down half a side centres the sprite on it.
        const Vec2 corner = pen - Vec2(0, side / 2);
        painter.Box({corner, corner + side}, Painter::kWholeSprite, symbol.sprite, kWhite.WithAlpha(Alpha()));
    });
}

const TextLayout& Label::Laid() const {
    const Vec2 room = GetRect().Size();
    if (!stale && room == laidOutFor) return *layout;
    if (!layout) layout = std::make_unique<TextLayout>();
    if (stale) layout->Read(text);
    stale = false;
    laidOutFor = room;

    // A minimum above the font size never enlarges the text, and 0 makes both equal, which ends
    // the loop below after one pass.
    const float smallest = minimumFontSize > 0 ? std::min(minimumFontSize, fontSize) : fontSize;
    // From 24 with a minimum of 23.2 this tries 24, 23.5 and 23.2. The last size is kept even if
    // the text does not fit, which Spills() then reports.
    for (float size = fontSize;; size = std::max(size - kShrinkStep, smallest)) {
        layout->fontSize = size;
        // Line widths are in ems, so the same room holds longer lines as the size drops.
        layout->Break(wrap ? (room.x + kSlack) / size : kUnlimited);
        if (size <= smallest || Fits(*layout, room)) return *layout;
    }
}

Label& Label::Invalidate() {
    stale = true;
    if (GetObject().Get<ContentSizeFitter>()) LayoutRule::Invalidate(GetObject());
    return *this;
}
