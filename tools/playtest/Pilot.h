#pragma once

#include <functional>
#include <optional>

#include "platform/core/Math.h"

class Cell;
class Finger;
class SceneObject;

/// Flies the player's bee with the joystick. The finger is off the screen again when a flight returns.
class Pilot {
public:
    enum class Outcome {
        Arrived,
        /// A panel or the end of the world has taken the joystick away.
        Interrupted,
        /// There is no way there, or the bee did not get there in time.
        Lost,
    };

    explicit Pilot(Finger& finger) : finger(finger) {}

    /// To where the bee can work on the cell. `enough` may end the flight early, as an arrival.
    Outcome FlyTo(const Cell& cell, const std::function<bool()>& enough = {});
    /// To a building of the plaza, until the bee touches it.
    Outcome FlyTo(const SceneObject& building, const std::function<bool()>& enough = {});

    /// The game runs, and a drag would reach the joystick.
    static bool CanSteer();
    static Vec3 BeePosition();

private:
    Outcome Fly(Vec3 goal, const Cell* goalCell, float nearEnough, const std::function<bool()>& enough);
    void Steer(Vec3 direction);
    static std::optional<Vec2> FreeSpot();

    Finger& finger;
    Vec2 pressedAt;
};
