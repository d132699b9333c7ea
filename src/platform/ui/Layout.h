#pragma once

#include "platform/ui/RectTransform.h"

/// Sets the size or place of rects. It is applied at the end of a frame in which its object's size, text or children
/// changed, or by `Canvas::ForceLayout`; its public fields are set when it is added.
class LayoutRule : public Component {
public:
    /// Has the rules on `object` applied again.
    static void Invalidate(const SceneObject& object);

protected:
    void OnEnable() override;
    virtual void Apply() = 0;

private:
    friend class Canvases;

    bool queued = false;
};

/// Places the active children of its object, in their order. It anchors them to its top left corner.
class Layout : public LayoutRule {
public:
    Insets Padding;
    /// Where the children stand, as a block, when there is room to spare: one of the `Anchor` points.
    Vec2 Alignment = Anchor::kCenter;

    /// The room that the children and the padding need.
    Vec2 PreferredSize() const { return BlockSize() + Padding.Total(); }

protected:
    virtual Vec2 BlockSize() const = 0;
    /// The block's top left corner, from that of the rect.
    Vec2 BlockCorner() const;
};

/// Rows of equal cells, filled from the top left. It gives each child the cell's size.
class GridLayout final : public Layout {
public:
    GridLayout(Vec2 cellSize, int columns, Vec2 spacing = {});

    Vec2 CellSize;
    int Columns;
    Vec2 Spacing;

private:
    Vec2 BlockSize() const override;
    void Apply() override;
};

/// One line of children, each at its own size.
class LineLayout : public Layout {
public:
    float Spacing;

protected:
    LineLayout(int axis, float spacing) : Spacing(spacing), axis(axis) {}

private:
    Vec2 BlockSize() const override;
    void Apply() override;

    int axis;
};

/// From left to right.
class RowLayout final : public LineLayout {
public:
    explicit RowLayout(float spacing = 0) : LineLayout(0, spacing) {}
};

/// From top to bottom.
class ColumnLayout final : public LineLayout {
public:
    explicit ColumnLayout(float spacing = 0) : LineLayout(1, spacing) {}
};

enum class Fit { Width, Height, Both };

/// Sizes its rect to the label or the layout on its object; with neither, to its first child.
class ContentSizeFitter final : public LayoutRule {
public:
    explicit ContentSizeFitter(Fit fit = Fit::Height) : fit(fit) {}

private:
    void Apply() override;
    Vec2 ContentSize(Vec2 current) const;

    Fit fit;
};
