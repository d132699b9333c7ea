#pragma once

#include <optional>

#include "platform/core/Math.h"

class Button;
class Camera;
class Canvas;
class Graphic;
class RectTransform;
class SceneObject;

/// An interface object, with all that it inherits from the objects above it.
struct CanvasNode {
    SceneObject* object = nullptr;
    const RectTransform* rect = nullptr;
    /// Null unless it has an enabled one.
    const Graphic* graphic = nullptr;
    /// The nearest one, on this object or above it.
    const Button* button = nullptr;
    /// From the object's own space to pixels, or to the world.
    Mat4 placement{1};
    /// What sees a world canvas; null on the screen.
    const Camera* camera = nullptr;
    /// In pixels.
    Rect clip;
    float alpha = 1;
    bool takesPresses = true;

    /// The pixels that a part of the object covers, within the clip; none when it is out of sight.
    std::optional<Rect> Visible(const Rect& local) const;
};

/// The one way through a canvas, which drawing, presses and queries share. It meets the objects in drawing order, and
/// does not enter those that are inactive, faded out, scaled to nothing, parked far away or scrolled out of view.
class CanvasWalk {
public:
    /// Back to front. A world canvas needs a main camera.
    void Walk(const Canvas& canvas);
    void WalkScreen();

protected:
    ~CanvasWalk() = default;
    virtual void Meet(const CanvasNode& node) = 0;

private:
    void Enter(SceneObject& object, CanvasNode node, bool inScrollView);

    /// Turns a world canvas that is seen from behind the right way round.
    std::optional<Mat4> mirror;
};

/// A walk that calls `meet` for each node.
template <class Action>
class WalkWith final : public CanvasWalk {
public:
    explicit WalkWith(Action meet) : meet(meet) {}

private:
    void Meet(const CanvasNode& node) override { meet(node); }

    Action meet;
};

/// The pixels that a box in the world covers; none when a corner of it is behind the camera.
std::optional<Rect> ProjectBox(const Camera& camera, const Mat4& placement, const Bounds& box);
/// None when the two share no area.
std::optional<Rect> Overlap(const Rect& a, const Rect& b);
