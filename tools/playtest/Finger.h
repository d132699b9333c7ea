#pragma once

#include <functional>
#include <string_view>

#include "platform/core/Event.h"
#include "platform/core/Math.h"

/// A scripted player's only way to act: the pointer, and letting frames pass. Points are pixels from the lower left.
class Finger {
public:
    static constexpr float kFrameSeconds = 1.0f / 60;

    /// `stepFrame` runs the game for `kFrameSeconds`.
    explicit Finger(std::function<void()> stepFrame) : stepFrame(std::move(stepFrame)) {}

    void Step();
    void Wait(float seconds);
    /// False when `condition` has not come true within that time.
    bool WaitUntil(const std::function<bool()>& condition, float seconds);

    // Each takes one frame.
    void Press(Vec2 point);
    void Drag(Vec2 point);
    void Release();
    /// The game may have ended the press without a release, as it does when the app leaves.
    bool Down() const;

    static bool CanTap(std::string_view buttonName);
    /// Presses and releases on the middle of that button. Throws when it is missing, hidden, disabled or covered.
    void Tap(std::string_view buttonName);

    /// Drags the list that holds that button until the button is in view, or until `enough` says so. Answers whether
    /// it can then be tapped.
    bool ScrollTo(std::string_view buttonName, std::function<bool()> enough = {});

    /// Raised after every frame.
    Event<> Stepped;

private:
    std::function<void()> stepFrame;
    bool down = false;
};
