/*
 * Works out a rect's size and place from its parent's rect, its anchors, pivot and size delta.
 * Changes to these end in Refresh(), which sets the transform's origin and, if the local rect
 * changed, goes on to the children and queues the layout rules here and on the parent. The
 * anchored position has no field of its own: it is the transform's offset from that origin.
 */
#include "platform/ui/RectTransform.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Layout.h"

RectTransform& RectTransform::Of(SceneObject& object) {
    if (auto* existing = object.Get<RectTransform>()) return *existing;
    auto& rect = object.Add<RectTransform>();
    rect.Refresh();
    return rect;
}

RectTransform& RectTransform::Create(SceneObject& parent, std::string name) {
    return Of(parent.AddChild(std::move(name)));
}

RectTransform& RectTransform::Place(Vec2 anchor, Vec2 position, Vec2 newSize) {
    // Written directly, so that the one Refresh() in SetSizeDelta() serves all the fields.
    anchorMin = anchorMax = pivot = anchor;
    return SetSizeDelta(newSize).SetAnchoredPosition(position);
}

RectTransform& RectTransform::Stretch(Insets insets) {
    anchorMin = Anchor::kBottomLeft;
    anchorMax = Anchor::kTopRight;
    return SetOffsets({insets.left, insets.bottom}, {-insets.right, -insets.top});
}

RectTransform& RectTransform::StretchX(float anchorY, float y, float height, float margin) {
    anchorMin = {0, anchorY};
    anchorMax = {1, anchorY};
    pivot = {0.5f, anchorY};
    return SetSizeDelta({-2 * margin, height}).SetAnchoredPosition({0, y});
}

RectTransform& RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
    Refresh();
    return *this;
}

RectTransform& RectTransform::SetPivot(Vec2 value) {
    pivot = value;
    Refresh();
    return *this;
}

Vec2 RectTransform::AnchoredPosition() const { return GetTransform().Offset(); }

RectTransform& RectTransform::SetAnchoredPosition(Vec2 value) {
    GetTransform().SetOffset(Vec3(value, GetTransform().Offset().z));
    return *this;
}

RectTransform& RectTransform::SetSizeDelta(Vec2 value) {
    sizeDelta = value;
    Refresh();
    return *this;
}

RectTransform& RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    // With 10 free on the left, 20 on the right and a central pivot, the delta is -30 and the
    // position 10 - 15 = -5.
    return SetSizeDelta(max - min).SetAnchoredPosition(min + (max - min) * pivot);
}

Rect RectTransform::ScreenRect(const Rect& local) const {
    const Mat4& matrix = GetTransform().LocalToWorld();
    const Vec2 center = matrix * Vec4(local.Center(), 0, 1);
    // Adding the absolute extents of both axes gives the upright box round a rotated rect: 100 by
    // 20 turned by 90 degrees covers 20 by 100.
    const Vec2 half = (glm::abs(Vec2(matrix[0]) * local.Size().x) + glm::abs(Vec2(matrix[1]) * local.Size().y)) * 0.5f;
    return {center - half, center + half};
}

Vec2 RectTransform::ScreenToLocal(Vec2 pixel) const { return GetTransform().InverseTransformPoint(Vec3(pixel, 0)); }

RectTransform& RectTransform::SetIgnoresLayout(bool value) {
    ignoresLayout = value;
    InvalidateParentLayout();
    return *this;
}

void RectTransform::OnParentChanged() {
    // Needed besides Refresh(), which tells no layout when the rect keeps its size.
    InvalidateParentLayout();
    Refresh();
}

Rect RectTransform::ParentRect() const {
    const SceneObject* parent = GetObject().Parent();
    const auto* rect = parent ? parent->Get<RectTransform>() : nullptr;
    return rect ? rect->LocalRect() : Rect{};
}

void RectTransform::Refresh() {
    const Rect parent = ParentRect();
    const Vec2 span = parent.Size() * (anchorMax - anchorMin);
    GetTransform().SetOrigin(Vec3(parent.min + parent.Size() * anchorMin + span * pivot, 0));
    size = span + sizeDelta;
    // Children are placed relative to this local rect, so a mere move ends here. The size must be
    // set before this test, as LocalRect() and the children's Refresh() read it.
    if (std::exchange(placed, LocalRect()) == LocalRect()) return;

    for (const auto& child : GetObject().Children()) {
        if (auto* rect = child->Get<RectTransform>()) rect->Refresh();
    }
    LayoutRule::Invalidate(GetObject());
    InvalidateParentLayout();
}

void RectTransform::InvalidateParentLayout() {
    SceneObject* parent = GetObject().Parent();
    // The former parent has to close the gap that this rect left.
    if (knownParent && knownParent != parent) LayoutRule::Invalidate(*knownParent);
    knownParent = parent;
    if (parent) LayoutRule::Invalidate(*parent);
}
