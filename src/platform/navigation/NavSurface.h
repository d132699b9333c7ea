#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

/// The flat ground of a scene on which agents move, baked when the component is enabled. A scene has one.
class NavSurface final : public Component {
public:
    /// The corners of a polygon as world (x, z), in either winding.
    using Outline = std::vector<Vec2>;

    /// The ground is their union: they may touch or overlap.
    std::vector<Outline> outlines;
    /// The world y of the ground.
    float height = 0;
    /// How far an agent's centre keeps from the ground's edge and from obstacles.
    float agentRadius = 0.35f;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
