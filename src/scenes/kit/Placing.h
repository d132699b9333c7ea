#pragma once

#include <string>

#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace kit {

/// An argument that names an object: the object itself, any of its components, or a `Ref` to either.
class Node {
public:
    Node(SceneObject& object) : object(object) {}
    Node(const Component& component) : object(component.GetObject()) {}
    template <class T>
    Node(const Ref<T>& ref) : Node(*ref) {}

    SceneObject& operator*() const { return object; }
    SceneObject* operator->() const { return &object; }

private:
    SceneObject& object;
};

/// Where a rect lies in its parent. The pivot is in the middle, so that things grow and squash in place.
struct Spot {
    Vec2 anchorMin, anchorMax;
    Vec2 offsetMin, offsetMax;
};

/// A rect whose `anchor` point lies `offset` away from the same point of the parent. As everywhere, y is up:
/// `TopRight(-10, -10, 64, 64)` leaves a gap of 10 to both edges.
Spot At(Vec2 anchor, Vec2 offset, Vec2 size);
inline Spot TopLeft(float x, float y, float w, float h) { return At(Anchor::kTopLeft, {x, y}, {w, h}); }
inline Spot Top(float x, float y, float w, float h) { return At(Anchor::kTop, {x, y}, {w, h}); }
inline Spot TopRight(float x, float y, float w, float h) { return At(Anchor::kTopRight, {x, y}, {w, h}); }
inline Spot Left(float x, float y, float w, float h) { return At(Anchor::kLeft, {x, y}, {w, h}); }
inline Spot Center(float x, float y, float w, float h) { return At(Anchor::kCenter, {x, y}, {w, h}); }
inline Spot Right(float x, float y, float w, float h) { return At(Anchor::kRight, {x, y}, {w, h}); }
inline Spot BottomLeft(float x, float y, float w, float h) { return At(Anchor::kBottomLeft, {x, y}, {w, h}); }
inline Spot Bottom(float x, float y, float w, float h) { return At(Anchor::kBottom, {x, y}, {w, h}); }
inline Spot BottomRight(float x, float y, float w, float h) { return At(Anchor::kBottomRight, {x, y}, {w, h}); }

/// In the middle, or wherever the parent's layout puts it.
inline Spot Sized(float w, float h) { return Center(0, 0, w, h); }

/// The whole parent less these margins.
Spot Fill(float left, float bottom, float right, float top);
inline Spot Fill(float margin = 0) { return Fill(margin, margin, margin, margin); }

RectTransform& Place(Node node, const Spot& spot);

/// An empty rect that holds other pieces.
SceneObject& Group(Node parent, std::string name, const Spot& spot = Fill());
/// Groups that centre their active children in a line, each at its own size.
SceneObject& Row(Node parent, std::string name, const Spot& spot, float spacing = 12);
SceneObject& Column(Node parent, std::string name, const Spot& spot, float spacing = 12);

/// A canvas over the whole window, at the top of the scene. A higher `sortingOrder` is drawn later and pressed first.
SceneObject& ScreenCanvas(std::string name, int sortingOrder = 0);

inline constexpr float kAreaWidth = 540;

/// The column in which controls stand, under a parent that covers the window: always 540 wide and centred, and as high
/// as the safe part of the screen (960 at 9:16 and in anything wider, 1260 at 9:21). Backdrops go outside it.
/// A wide window shows what lies beside it, so a part that hides by sliding sideways has to go far, or fade.
SceneObject& Area(Node parent);

}  // namespace kit
