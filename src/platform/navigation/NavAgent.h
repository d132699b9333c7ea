#pragma once

#include <memory>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

class NavPilot;

/// Moves its object over the `NavSurface` towards a destination, after the updates of each frame. While it is
/// disabled the object stays where it is put; an object that is moved from outside carries on from there.
class NavAgent final : public Component {
public:
    /// A new destination this near is steered at directly, sliding along walls instead of going round them, and at
    /// the share of `speed` that its distance is of this one. That is how a joystick drives an agent.
    static constexpr float kSteeringReach = 1;
    /// An agent reaches its speed within this many seconds whatever its `acceleration`, so that a very fast one
    /// does not shoot past its corners.
    static constexpr float kLongestRunUp = 0.25f;

    NavAgent();
    ~NavAgent() override;

    /// Its height does not matter. One that cannot be reached leads to the nearest point that can. Setting it every
    /// frame is cheap. A disabled agent has none.
    void SetDestination(Vec3 point);
    /// How it moved in the last step, in units a second.
    Vec3 Velocity() const;

    float speed = 3.5f;
    float acceleration = 30;
    /// A route ends this far before its destination.
    float stoppingDistance = 0;
    /// Of the object above the ground.
    float height = 0;
    /// Turns the object to face where it goes, at `angularSpeed` degrees a second.
    bool updateRotation = true;
    float angularSpeed = 420;
    /// Agents pass through each other. Those that have a personal space drift out of one another's.
    float personalSpace = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::unique_ptr<NavPilot> pilot;
};
