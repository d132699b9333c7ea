#pragma once

#include <string>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

/// Points of a rectangle, as fractions from its lower left; for anchors, pivots and alignment.
namespace Anchor {

inline const Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline const Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline const Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};

}  // namespace Anchor

/// Distances inwards from the four edges of a rectangle.
struct Insets {
    float left = 0, bottom = 0, right = 0, top = 0;

    static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
    static constexpr Insets Sides(float x, float y) { return {x, y, x, y}; }

    Rect Shrink(const Rect& rect) const { return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)}; }
    Vec2 Total() const { return {left + right, bottom + top}; }
};

/// The rectangle of an interface object within its parent's, with y up. The object's `Transform` stands at the pivot
/// and carries scale and rotation; under a screen canvas its world position is in pixels. Size and place are right as
/// soon as they are set, also in a template that is still being built. A new rect is 100 by 100, in the centre.
class RectTransform final : public Component {
public:
    /// The object's rect, which is added when it has none.
    static RectTransform& Of(SceneObject& object);
    /// A new interface object, as the last child of `parent`.
    static RectTransform& Create(SceneObject& parent, std::string name);

    /// Anchors and pivot at one point of the parent, `position` away from it.
    RectTransform& Place(Vec2 anchor, Vec2 position, Vec2 newSize);
    /// Fills the parent.
    RectTransform& Stretch(Insets insets = {});
    /// As wide as the parent less `margin` on each side; `anchorY` is 0 for its bottom and 1 for its top.
    RectTransform& StretchX(float anchorY, float y, float height, float margin = 0);

    Vec2 AnchorMax() const { return anchorMax; }
    /// These three keep the anchored position and the size delta, so the rect may move.
    RectTransform& SetAnchors(Vec2 min, Vec2 max);
    RectTransform& SetAnchor(Vec2 point) { return SetAnchors(point, point); }
    RectTransform& SetPivot(Vec2 value);
    Vec2 Pivot() const { return pivot; }

    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const;
    RectTransform& SetAnchoredPosition(Vec2 value);

    /// How much larger the rect is than the space between its anchors.
    Vec2 SizeDelta() const { return sizeDelta; }
    RectTransform& SetSizeDelta(Vec2 value);
    Vec2 Size() const { return size; }
    RectTransform& SetSize(Vec2 value) { return SetSizeDelta(value - AnchorSpan()); }

    /// From the lower left anchor to the lower left corner, and from the upper right anchor to the upper right corner.
    Vec2 OffsetMin() const { return AnchoredPosition() - sizeDelta * pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + sizeDelta; }
    RectTransform& SetOffsets(Vec2 min, Vec2 max);

    /// In the object's own space, whose origin is the pivot.
    Rect LocalRect() const { return {-size * pivot, size - size * pivot}; }
    /// Under a screen canvas: the pixels that it, or a part of it, covers; and a pixel in the object's own space.
    Rect ScreenRect() const { return ScreenRect(LocalRect()); }
    Rect ScreenRect(const Rect& local) const;
    Vec2 ScreenToLocal(Vec2 pixel) const;

    /// A layout on the parent leaves this rect where it is and makes no room for it.
    bool IgnoresLayout() const { return ignoresLayout; }
    RectTransform& SetIgnoresLayout(bool value);

private:
    void OnCreate() override { Refresh(); }
    void OnEnable() override { InvalidateParentLayout(); }
    void OnDisable() override { InvalidateParentLayout(); }
    void OnParentChanged() override;

    Rect ParentRect() const;
    Vec2 AnchorSpan() const { return ParentRect().Size() * (anchorMax - anchorMin); }
    void Refresh();
    void InvalidateParentLayout();

    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 sizeDelta{100};
    Vec2 size{100};
    /// What the children were last placed in.
    Rect placed;
    /// Whose layout has to hear of it when this rect moves to another parent.
    Ref<SceneObject> knownParent;
    bool ignoresLayout = false;
};
