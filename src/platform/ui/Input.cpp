/*
 * Turns the queued reports into pointer events for at most two objects: the one pressed and the
 * one that may be dragged. `BeginPress` chooses both from one hit test, `MoveTo` may hand the
 * press over to the drag, and `EndPress` finishes whatever is still going on. Every way of ending
 * a press goes through `EndPress`, but only a real release may click. `event` carries the
 * positions and the drag state from step to step.
 */
#include "platform/ui/Input.h"

#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HitTest.h"

namespace {

/// How far a finger may wander on a button before a scroll view takes it, in reference units.
constexpr float kDragThreshold = 12;

/// Also reaches an object that was switched off in mid-press, which would otherwise stay pressed for ever.
template <class Handler>
void Send(Ref<SceneObject> target, void (Handler::*call)(const PointerEvent&), PointerEvent event) {
    if (!target) return;
    target->ForEach<Component>([&](Component& component) {
        auto* handler = dynamic_cast<Handler*>(&component);
        // Tested for each component in turn, since an earlier handler may have destroyed or
        // disabled this one.
        if (handler && component.Alive() && component.Enabled()) Log::Guarded([&] { (handler->*call)(event); });
    });
}

bool BeyondDragThreshold(const PointerEvent& event, const SceneObject& dragged) {
    const auto* canvas = dragged.GetInParents<Canvas>();
    // The threshold is scaled to pixels: at a scale factor of 2 the finger may wander 24.
    return glm::distance(event.position, event.pressPosition) > kDragThreshold * (canvas ? canvas->ScaleFactor() : 1);
}

}  // namespace

void Input::Run(Phase phase) {
    if (phase != Phase::Input) return;
    // A key release is reported for one input phase only.
    keyReleased = false;
    const auto held = [](const Ref<SceneObject>& object) { return object && Engine::Current().IsHeld(*object); };
    if (held(pressed) || held(dragged)) EndPress(/*mayClick=*/false);

    // By index and by value: a handler may pause the app, which changes the queue.
    for (std::size_t i = 0; i < queue.size(); ++i) Dispatch(Report(queue[i]));
    queue.clear();
}

void Input::OnPause(bool paused) {
    if (!paused) return;
    // Drops the waiting reports and leaves one key release, so that a held key does not stay down
    // through the pause.
    queue.assign({{Action::KeyUp, {}}});
    EndPress(/*mayClick=*/false);
}

void Input::Dispatch(const Report& report) {
    switch (report.action) {
        case Action::Press: return BeginPress(report.pixel);
        case Action::Move: return MoveTo(report.pixel);
        case Action::Release: return EndPress(/*mayClick=*/true);
        case Action::KeyDown: keyHeld = true; return;
        // Counts only if the key was down, and keeps a release seen earlier in the same queue.
        case Action::KeyUp: keyReleased |= std::exchange(keyHeld, false); return;
    }
}

void Input::BeginPress(Vec2 pixel) {
    // A second press without a release between them ends the first, without a click.
    EndPress(/*mayClick=*/false);
    down = true;
    exited = false;
    event = {.position = pixel, .pressPosition = pixel};
    SceneObject* hit = HitTest::ObjectAt(pixel);
    pressed = HitTest::PressTarget(hit);
    dragged = HitTest::DragTarget(hit);
    Send(dragged, &IDragHandler::OnGrab, event);
    Send(pressed, &IPointerDownHandler::OnPointerDown, event);
}

void Input::MoveTo(Vec2 pixel) {
    if (pixel == event.position) return;
    // The position is followed even with no press under way.
    event.delta = pixel - std::exchange(event.position, pixel);
    if (!down) return;

    BeginDragIfDue();
    // `Send` also reaches inactive objects, so a drag that has been switched off is stopped here.
    if (event.dragging && dragged && dragged->ActiveInHierarchy()) Send(dragged, &IDragHandler::OnDrag, event);
    if (pressed && pressed->Get<IPointerExitHandler>()) {
        const bool outside = !OverPressed();
        // Sent once for each time the pointer leaves; coming back over the object arms it again.
        if (!std::exchange(exited, outside) && outside) Send(pressed, &IPointerExitHandler::OnPointerExit, event);
    }
}

void Input::BeginDragIfDue() {
    if (event.dragging || !dragged) return;
    // An object that takes both press and drag starts dragging with the first movement. Otherwise
    // the threshold must be passed, even when nothing is pressed.
    const bool takesOver = pressed != dragged;
    if (takesOver && !BeyondDragThreshold(event, *dragged)) return;
    event.dragging = true;
    // The pressed object gets its pointer-up now and is forgotten, so the later release cannot
    // click it.
    if (takesOver) Send(std::exchange(pressed, nullptr), &IPointerUpHandler::OnPointerUp, event);
    Send(dragged, &IDragHandler::OnBeginDrag, event);
}

void Input::EndPress(bool mayClick) {
    if (!std::exchange(down, false)) return;
    // Decided before any handler runs, because the pointer-up may move or remove what lies under
    // the pointer.
    const bool clicks = mayClick && pressed && pressed->Get<IPointerClickHandler>() && OverPressed();
    // Both are cleared before the events go out, so a handler that leads back here finds no press
    // to end twice.
    const Ref<SceneObject> released = std::exchange(pressed, nullptr);
    const Ref<SceneObject> dropped = std::exchange(dragged, nullptr);
    Send(released, &IPointerUpHandler::OnPointerUp, event);
    if (clicks) Send(released, &IPointerClickHandler::OnPointerClick, event);
    if (event.dragging) Send(dropped, &IDragHandler::OnEndDrag, event);
}

// Compares targets rather than hits, so moving from a button's edge to a graphic inside it still
// counts as being over it.
bool Input::OverPressed() const { return pressed == HitTest::PressTarget(HitTest::ObjectAt(event.position)); }
