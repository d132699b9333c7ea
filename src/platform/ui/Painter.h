#pragma once

#include "platform/core/Color.h"
#include "platform/ui/CanvasWalk.h"

class DrawList;
class Sprite;
class ViewStage;
struct Quad;

/// Puts the shapes of one graphic, given in its own space, into the frame's draw list.
class Painter {
public:
    static inline const Rect kWholeSprite{{0, 0}, {1, 1}};

    Painter(DrawList& list, const CanvasNode& node) : list(list), node(node) {}

    /// The nearest button on the graphic's object or above it; null when there is none.
    const Button* OwningButton() const { return node.button; }

    /// Plain colour when `sprite` is null.
    void Box(const Rect& box, const Rect& uv, const Sprite* sprite, Color color);
    /// A triangle of the sprite that fills `box`, with its corners given from (0, 0) to (1, 1).
    void Triangle(const Rect& box, Vec2 a, Vec2 b, Vec2 c, const Sprite* sprite, Color color);
    /// `pen` is on the baseline; `thickening` is in ems.
    void Glyph(char32_t character, Vec2 pen, float em, Color color, float thickening);
    void Stage(const ViewStage& stage, float alpha);

private:
    Quad MakeBox(const Rect& box, const Rect& uv, Color color) const;
    Vec3 Place(Vec2 local) const {
        return node.placement[0] * local.x + node.placement[1] * local.y + node.placement[3];
    }
    void Add(const Quad& quad);

    DrawList& list;
    const CanvasNode& node;
};
