#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

/// An obstacle's outline on the ground, in its object's local (x, z).
struct NavShape {
    enum class Kind { Cylinder, Box, Hexagon };

    static NavShape Cylinder(float radius) { return {Kind::Cylinder, Vec2(radius)}; }
    static NavShape Box(float sizeX, float sizeZ) { return {Kind::Box, Vec2(sizeX, sizeZ) * 0.5f}; }
    /// With a corner towards +z; `radius` is from the centre to a corner.
    static NavShape Hexagon(float radius) { return {Kind::Hexagon, Vec2(radius)}; }

    Kind kind = Kind::Cylinder;
    Vec2 halfSize;

    bool operator==(const NavShape&) const = default;
};

/// Cuts its shape, widened by the agents' radius, out of the surface while it is active and enabled. It follows the
/// position and heading of its object as if that and every object above it had scale 1, so that it has its full size
/// and final place while its model is still popping into view.
class NavObstacle final : public Component {
public:
    explicit NavObstacle(NavShape shape, Vec3 center = {}) : shape(shape), center(center) {}

    const NavShape& Shape() const { return shape; }
    /// In the object's local space.
    Vec3 Center() const { return center; }
    void SetCenter(Vec3 value);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    NavShape shape;
    Vec3 center;
};
