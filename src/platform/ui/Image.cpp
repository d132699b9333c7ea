/*
 * Paints an image by one of three routes: a radial sector, nine slices or a single piece. `Paint`
 * first settles the sprite and tint, which differ for the image of a disabled button, and then the
 * box. Horizontal and vertical fills work by cutting the finished layout with a `shown` rect, so
 * the picture is uncovered rather than squeezed.
 */
#include "platform/ui/Image.h"

#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Painter.h"

namespace {

constexpr Color kDisabledTint{0.62f, 0.62f, 0.62f, 0.7f};

Rect InProportion(const Rect& box, Vec2 proportions) {
    // The smaller ratio fits both axes: a square sprite of 50 in a box of 100 by 40 has ratios 2
    // and 0.8, and is shown 40 by 40.
    const Vec2 ratio = box.Size() / proportions;
    const Vec2 half = proportions * std::min(ratio.x, ratio.y) * 0.5f;
    return {box.Center() - half, box.Center() + half};
}

/// Paints what `shown` leaves of one piece.
void PaintCut(Painter& painter, const Rect& piece, const Rect& uv, const Rect& shown, const Sprite* sprite,
              Color color) {
    const auto part = Overlap(piece, shown);
    if (!part) return;
    // The sprite is cropped in step with the piece: when half of the piece shows, half of its uv
    // range is used.
    const auto uvAt = [&](Vec2 point) { return uv.min + uv.Size() * (point - piece.min) / piece.Size(); };
    painter.Box(*part, {uvAt(part->min), uvAt(part->max)}, sprite, color);
}

void PaintSliced(Painter& painter, const Rect& box, const Rect& shown, const Sprite& sprite, Color color) {
    const Vec2 low(sprite.Border().left, sprite.Border().bottom), high(sprite.Border().right, sprite.Border().top);
    // Borders that do not fit shrink on both axes alike, so that round corners stay round.
    const Vec2 room = box.Size() / glm::max(low + high, Vec2(1));
    // Borders of 40 in all on each axis, in a box of 20 by 100, give 0.5 and 2.5, so both axes use
    // 0.5. The 1 keeps borders from growing in a large box.
    const float scale = std::min({room.x, room.y, 1.0f});
    const Vec2 cuts[] = {box.min, box.min + low * scale, box.max - high * scale, box.max};
    // The uvs ignore `scale`: a shrunken border still shows its whole part of the sprite.
    const Vec2 uvs[] = {Vec2(0), low / sprite.Size(), 1.0f - high / sprite.Size(), Vec2(1)};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            PaintCut(painter, {{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}},
                     {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}}, shown, &sprite, color);
        }
    }
}

/// In eighths of a turn, each of which ends on a single side of the box.
void PaintSector(Painter& painter, const Rect& box, float turns, const Sprite* sprite, Color color) {
    const auto rimAt = [](float turn) {
        // Sine for x and cosine for y make turn 0 point up and the angle grow clockwise.
        const Vec2 direction(std::sin(turn * 2 * kPi), std::cos(turn * 2 * kPi));
        // Dividing by the longer component pushes the point out to the box's edge: an eighth of a
        // turn gives the corner (1, 1).
        return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
    };
    constexpr float kEighth = 0.125f;
    // The last piece is cut short: 0.3 turns paint 0 to 0.125, 0.125 to 0.25 and 0.25 to 0.3. An
    // amount of 0 paints nothing.
    for (float from = 0; from < turns; from += kEighth) {
        painter.Triangle(box, Vec2(0.5f), rimAt(from), rimAt(std::min(from + kEighth, turns)), sprite, color);
    }
}

}  // namespace

Image::Image(Color color) : Graphic(Presses::Block) { SetColor(color); }

Image::Image(std::string_view address, Color color) : Image(color) { SetSprite(address); }

Image& Image::SetSprite(const Sprite* value) {
    sprite = value;
    return *this;
}

Image& Image::SetSprite(std::string_view address) { return SetSprite(Sprite::Load(address)); }

Image& Image::SetKeepAspect(bool value) {
    keepAspect = value;
    return *this;
}

Image& Image::SetFillMethod(FillMethod value) {
    fillMethod = value;
    return *this;
}

Image& Image::SetFillAmount(float value) {
    // Not-a-number, such as a progress of 0 / 0, counts as empty.
    fillAmount = std::isnan(value) ? 0 : Clamp01(value);
    return *this;
}

void Image::Paint(Painter& painter) const {
    const Sprite* picture = sprite;
    Color tint = GetColor();
    // Only the image that the button names as its own changes; others under the same button keep
    // their look.
    if (const Button* button = painter.OwningButton();
        button && !button->Interactable() && button->GetImage() == this) {
        if (button->DisabledSprite()) {
            picture = button->DisabledSprite();
        } else {
            tint = tint * kDisabledTint;
        }
    }

    Rect box = GetRect().LocalRect();
    // Comes after the choice of sprite, as the disabled one may have other proportions.
    if (picture && keepAspect) box = InProportion(box, picture->Size());
    // A full radial image takes the ordinary path below, where its sprite can be sliced.
    if (fillMethod == FillMethod::Radial && fillAmount < 1) return PaintSector(painter, box, fillAmount, picture, tint);

    Rect shown = box;
    const int axis = fillMethod == FillMethod::Vertical ? 1 : 0;
    // A box from -50 to 50 filled to 0.25 is shown up to -25. At 1 the whole box remains.
    shown.max[axis] = Lerp(box.min[axis], box.max[axis], fillAmount);
    // The full box is sliced and then cut, so the borders stay in place while the fill grows.
    if (picture && picture->Sliced()) return PaintSliced(painter, box, shown, *picture, tint);
    PaintCut(painter, box, Painter::kWholeSprite, shown, picture, tint);
}
