/*
 * Sizes and places rects by rules that are queued with Canvases rather than run at once. Grids and
 * lines measure their children as a block, find its corner within the rect and put each child in
 * turn; the fitter works the other way and sizes its own rect to its content. Measuring and
 * placing walk the children through the same filter, so that both count the same ones.
 */
#include "platform/ui/Layout.h"

#include <limits>

#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvases.h"
#include "platform/ui/Label.h"

namespace {

/// Downwards is the reading direction, but y is up.
const Vec2 kReadingDirection{1, -1};

template <class Visit>
void ForEachLaidOut(const SceneObject& parent, Visit visit) {
    for (const auto& child : parent.Children()) {
        auto* rect = child->Active() ? child->Get<RectTransform>() : nullptr;
        if (rect && !rect->IgnoresLayout()) visit(*rect);
    }
}

void PutAt(RectTransform& child, Vec2 topLeft, Vec2 size) {
    child.SetAnchor(Anchor::kTopLeft).SetSizeDelta(size);
    // The anchored position leads to the pivot, not the corner: a child of 100 by 40 with a
    // central pivot is moved on by (50, -20).
    child.SetAnchoredPosition(topLeft + size * (child.Pivot() - Anchor::kTopLeft));
}

/// The part of the spare room that lies before something so aligned, in reading direction.
Vec2 Lead(Vec2 alignment) { return {alignment.x, 1 - alignment.y}; }

}  // namespace

void LayoutRule::Invalidate(const SceneObject& object) {
    // Rules on an inactive object are not queued; OnEnable() asks for them later.
    if (!object.ActiveInHierarchy()) return;
    object.ForEach<LayoutRule>([](LayoutRule& rule) { Engine::Get<Canvases>().Queue(rule); });
}

void LayoutRule::OnEnable() {
    RectTransform::Of(GetObject());
    Invalidate(GetObject());
}

Vec2 Layout::BlockCorner() const {
    // A block larger than the rect has no spare room, so it starts at the padding and overflows to
    // the right and downwards.
    const Vec2 spare = glm::max(RectTransform::Of(GetObject()).Size() - PreferredSize(), Vec2(0));
    return (Vec2(Padding.left, Padding.top) + spare * Lead(Alignment)) * kReadingDirection;
}

// Measuring and placing both divide by the number of columns, hence at least one.
GridLayout::GridLayout(Vec2 cellSize, int columns, Vec2 spacing)
    : CellSize(cellSize), Columns(std::max(columns, 1)), Spacing(spacing) {
    Alignment = Anchor::kTop;
}

Vec2 GridLayout::BlockSize() const {
    int count = 0;
    ForEachLaidOut(GetObject(), [&](RectTransform&) { ++count; });
    if (count == 0) return {};
    // Rows are rounded up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows. Every cell brings a
    // spacing, so the one after the last is taken off.
    return Vec2(Columns, (count + Columns - 1) / Columns) * (CellSize + Spacing) - Spacing;
}

void GridLayout::Apply() {
    const Vec2 corner = BlockCorner();
    int index = 0;
    ForEachLaidOut(GetObject(), [&](RectTransform& child) {
        const Vec2 cell(index % Columns, index / Columns);
        PutAt(child, corner + cell * (CellSize + Spacing) * kReadingDirection, CellSize);
        ++index;
    });
}

Vec2 LineLayout::BlockSize() const {
    const int across = 1 - axis;
    Vec2 block;
    float gap = 0;
    ForEachLaidOut(GetObject(), [&](RectTransform& child) {
        // The gap is 0 before the first child and Spacing afterwards: children of 30 and 50 with a
        // spacing of 10 take 90.
        block[axis] += std::exchange(gap, Spacing) + child.Size()[axis];
        block[across] = std::max(block[across], child.Size()[across]);
    });
    return block;
}

void LineLayout::Apply() {
    const int across = 1 - axis;
    const Vec2 corner = BlockCorner();
    const float breadth = BlockSize()[across];
    Vec2 pen;
    ForEachLaidOut(GetObject(), [&](RectTransform& child) {
        // Read before PutAt(), whose change of anchors would alter the size of a stretched child.
        const Vec2 size = child.Size();
        pen[across] = (breadth - size[across]) * Lead(Alignment)[across];
        PutAt(child, corner + pen * kReadingDirection, size);
        pen[axis] += size[axis] + Spacing;
    });
}

void ContentSizeFitter::Apply() {
    RectTransform& rect = RectTransform::Of(GetObject());
    const Vec2 wanted = ContentSize(rect.Size());
    // The span is what the anchors alone provide. With a size of 280 and a delta of -20 it is 300,
    // so a wanted width of 200 needs a delta of -100.
    const Vec2 anchorSpan = rect.Size() - rect.SizeDelta();
    Vec2 delta = rect.SizeDelta();
    if (fit != Fit::Height) delta.x = wanted.x - anchorSpan.x;
    if (fit != Fit::Width) delta.y = wanted.y - anchorSpan.y;
    rect.SetSizeDelta(delta);
}

Vec2 ContentSizeFitter::ContentSize(Vec2 current) const {
    const SceneObject& object = GetObject();
    if (const auto* label = object.Get<Label>()) {
        // Only a fit by height keeps the current width and lets lines wrap there; otherwise the
        // text may be as wide as it likes.
        return label->PreferredSize(fit == Fit::Height ? current.x : std::numeric_limits<float>::max());
    }
    if (const auto* layout = object.Get<Layout>()) return layout->PreferredSize();
    const auto* first = object.ChildCount() > 0 ? object.Child(0).Get<RectTransform>() : nullptr;
    return first ? first->Size() : current;
}
