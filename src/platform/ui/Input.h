#pragma once

#include <vector>

#include "platform/scene/System.h"
#include "platform/ui/Pointer.h"

class SceneObject;

/// The one pointer, in pixels from the lower left of the screen, and the J key. The device or a script reports what
/// happens at any time; the game hears of it, in that order, at the start of the next frame.
class Input final : public System {
public:
    void Press(Vec2 pixel) { queue.push_back({Action::Press, pixel}); }
    void Move(Vec2 pixel) { queue.push_back({Action::Move, pixel}); }
    void Release() { queue.push_back({Action::Release, {}}); }
    void SetJKey(bool down) { queue.push_back({down ? Action::KeyDown : Action::KeyUp, {}}); }

    bool PointerDown() const { return down; }
    Vec2 PointerPosition() const { return event.position; }
    bool JKeyHeld() const { return keyHeld; }
    /// True for the one frame in which the key came up.
    bool JKeyReleased() const { return keyReleased; }

private:
    enum class Action { Press, Move, Release, KeyDown, KeyUp };
    struct Report {
        Action action;
        Vec2 pixel;
    };

    void Run(Phase phase) override;
    /// The pointer and the key are lost when the app leaves: their release would never be reported.
    void OnPause(bool paused) override;

    void Dispatch(const Report& report);
    void BeginPress(Vec2 pixel);
    void MoveTo(Vec2 pixel);
    void BeginDragIfDue();
    void EndPress(bool mayClick);
    bool OverPressed() const;

    std::vector<Report> queue;
    PointerEvent event;
    Ref<SceneObject> pressed;
    Ref<SceneObject> dragged;
    bool down = false;
    bool exited = false;
    bool keyHeld = false;
    bool keyReleased = false;
};
