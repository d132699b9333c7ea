/*
 * Decides which object a pixel belongs to and which of its ancestors gets the press or the drag.
 * `ObjectAt` walks the screen canvases first and turns to the world when nothing there stops the
 * press or the front-most hit lets the world go first. Its result is then meant for `PressTarget`
 * and `DragTarget`, which climb from it separately, so one hit can press a button and drag a
 * scroll view above it.
 */
#include "platform/ui/HitTest.h"

#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasWalk.h"
#include "platform/ui/Canvases.h"
#include "platform/ui/ScrollView.h"

namespace HitTest {

namespace {

template <class Handler>
bool Has(const SceneObject& object) {
    bool found = false;
    object.ForEach<Component>(
        [&](Component& component) { found |= component.Enabled() && dynamic_cast<Handler*>(&component); });
    return found;
}

bool Under(const CanvasNode& node, Vec2 pixel) {
    if (!node.takesPresses) return false;
    // The clip counts too, so the part of an entry that is scrolled out of view takes no press.
    const auto covered = node.Visible(node.rect->LocalRect());
    return covered && covered->Contains(pixel);
}

Presses PressesOf(const CanvasNode& node) {
    if (node.graphic && node.graphic->GetPresses() != Presses::PassThrough) return node.graphic->GetPresses();
    // The node's button may sit on an ancestor; only one on this very object makes its rect block.
    const bool isButton = node.button && &node.button->GetObject() == node.object;
    return isButton || node.object->Get<ScrollView>() ? Presses::Block : Presses::PassThrough;
}

SceneObject* WorldObjectAt(Vec2 pixel) {
    const Camera* camera = Camera::Main();
    if (!camera || Engine::Current().Overlay()) return nullptr;

    SceneObject* hit = nullptr;
    WalkWith walk([&](const CanvasNode& node) {
        // A child of a button also counts, if it blocks presses itself. Within a canvas the last
        // match stands, since later nodes lie in front.
        if (node.button && PressesOf(node) != Presses::PassThrough && Under(node, pixel)) hit = node.object;
    });
    for (const Canvas* canvas : Engine::Get<Canvases>().InWorld()) walk.Walk(*canvas);
    if (hit) return hit;

    // Colliders without a press handler are left out, so they do not shield what is behind them.
    const auto nearest = Physics::Raycast(
        camera->ScreenPointToRay(pixel), [](const Collider& collider) { return HandlesPresses(collider.GetObject()); });
    return nearest ? &nearest->collider->GetObject() : nullptr;
}

}  // namespace

SceneObject* ObjectAt(Vec2 pixel) {
    // Rects must be settled before they are compared with the pixel.
    Canvas::ForceLayout();
    SceneObject* hit = nullptr;
    // Stays true when nothing on the screen is hit, so the world is asked.
    bool worldFirst = true;
    WalkWith([&](const CanvasNode& node) {
        const Presses presses = PressesOf(node);
        // A held object is passed over, and what lies behind it can be hit.
        if (presses == Presses::PassThrough || !Under(node, pixel) || Engine::Current().IsHeld(*node.object)) return;
        hit = node.object;
        // Overwritten with every hit, so the front-most one alone decides.
        worldFirst = presses == Presses::WorldFirst;
    }).WalkScreen();

    SceneObject* inWorld = worldFirst ? WorldObjectAt(pixel) : nullptr;
    return inWorld ? inWorld : hit;
}

bool HandlesPresses(const SceneObject& object) {
    return Has<IPointerClickHandler>(object) || Has<IPointerDownHandler>(object) || Has<IPointerUpHandler>(object);
}

SceneObject* PressTarget(SceneObject* hit) {
    while (hit && !HandlesPresses(*hit)) hit = hit->Parent();
    // The search does not climb on from here: an unclickable button inside a clickable panel
    // swallows the press.
    if (!hit || Engine::Current().IsHeld(*hit)) return nullptr;
    const auto* button = hit->Get<Button>();
    return button && !button->Clickable() ? nullptr : hit;
}

SceneObject* DragTarget(SceneObject* hit) {
    while (hit && !Has<IDragHandler>(*hit)) hit = hit->Parent();
    return hit && !Engine::Current().IsHeld(*hit) ? hit : nullptr;
}

}  // namespace HitTest
