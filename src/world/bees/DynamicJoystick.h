#pragma once

#include "world/bees/Joystick.h"

/// A stick whose ring appears under the finger once that has really moved, and trails a finger that goes beyond it.
/// Touching it also resumes a paused game.
class DynamicJoystick final : public Joystick {
public:
    /// The tilt beyond which the ring is pulled along.
    float MoveThreshold() const { return moveThreshold; }
    void SetMoveThreshold(float value) { moveThreshold = std::abs(value); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void OnStart() override;
    /// A stick that is switched off under the finger hears of no release.
    void OnDisable() override { OnPointerUp({}); }
    void HandleInput(float magnitude, Vec2 normalised, Vec2 radius) override;

    float moveThreshold = 1;
};
