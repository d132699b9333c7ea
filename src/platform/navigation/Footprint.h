#pragma once

#include "platform/navigation/NavObstacle.h"

/// A point of the world as seen on the ground.
inline Vec2 OnGround(Vec3 point) { return {point.x, point.z}; }

/// An obstacle's shape as it stands on the ground, before it is widened.
struct Footprint {
    static Footprint Of(const NavObstacle& obstacle);

    /// From the outline; negative inside. Beyond a corner of a box or a hexagon it is the distance from the further
    /// side, so a widened shape keeps its corners and the walls of neighbours stay straight.
    float Distance(Vec2 point) const;
    /// Holds every point whose `Distance` is at most `margin`.
    Rect Extent(float margin) const;
    /// Whether a straight move that starts outside the shape runs into it.
    bool Blocks(Vec2 from, Vec2 to) const;

    bool operator==(const Footprint&) const = default;

    NavShape shape;
    Vec2 center;
    /// Where the shape's local +z points.
    Vec2 forward{0, 1};
};
