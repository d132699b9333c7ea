/*
 * Turns spots into anchors and offsets on rects, and builds on that the groups, rows, columns and
 * screen areas that hold other pieces.
 */
#include "scenes/kit/Placing.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "scenes/kit/Palette.h"

namespace kit {

Spot At(Vec2 anchor, Vec2 offset, Vec2 size) {
    // For `TopRight(-10, -10, 64, 64)` the corners come to (-74, -74) and (-10, -10), measured
    // from the parent's top right.
    const Vec2 corner = offset - size * anchor;
    return {anchor, anchor, corner, corner + size};
}

// Offsets on the far sides count from the parent's right and top edges, so an inward margin is
// negative there.
Spot Fill(float left, float bottom, float right, float top) { return {{0, 0}, {1, 1}, {left, bottom}, {-right, -top}}; }

RectTransform& Place(Node node, const Spot& spot) {
    return RectTransform::Of(*node)
        .SetAnchors(spot.anchorMin, spot.anchorMax)
        .SetPivot(Anchor::kCenter)
        .SetOffsets(spot.offsetMin, spot.offsetMax);
}

SceneObject& Group(Node parent, std::string name, const Spot& spot) {
    return Place(RectTransform::Create(*parent, std::move(name)), spot).GetObject();
}

SceneObject& Row(Node parent, std::string name, const Spot& spot, float spacing) {
    return Group(parent, std::move(name), spot).Add<RowLayout>(spacing).GetObject();
}

SceneObject& Column(Node parent, std::string name, const Spot& spot, float spacing) {
    return Group(parent, std::move(name), spot).Add<ColumnLayout>(spacing).GetObject();
}

SceneObject& ScreenCanvas(std::string name, int sortingOrder) {
    // The order fixes the numbers in `<sprite=0>` to `<sprite=2>`, so it must stay as Palette.h
    // gives it.
    Label::SetInlineSprites({std::string(kPollenIcon), std::string(kHoneyIcon), std::string(kCrystalIcon)});
    return Canvas::AddScreen(SceneObject::Create(std::move(name)), sortingOrder).GetObject();
}

SceneObject& Area(Node parent) {
    SceneObject& safeArea = Group(parent, "SafeArea");
    safeArea.Add<SafeAreaFitter>();
    // Both anchors share the middle in x, so the width stays 540, while the height stretches with
    // the safe area.
    return Group(safeArea, "Area", {Anchor::kBottom, Anchor::kTop, {-kAreaWidth / 2, 0}, {kAreaWidth / 2, 0}});
}

}  // namespace kit
