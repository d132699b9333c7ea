#pragma once

#include <optional>

#include "platform/physics/Collider.h"

/// A collider's shape as it stands in the world.
struct Volume {
    Volume() = default;
    Volume(const ColliderShape& shape, const Transform& transform);

    bool Touches(Vec3 point, float radius) const {
        const float apart = reach + radius;
        return SquaredLength(point - center) <= apart * apart && (!isBox || BoxTouches(point, radius));
    }
    /// How far along the ray it is entered; none for a ray that misses it or starts inside.
    std::optional<float> Entry(const Ray& ray) const;

    Vec3 center;
    /// The radius of the bounding sphere.
    float reach = 0;

private:
    bool BoxTouches(Vec3 point, float radius) const;
    std::optional<float> BoxEntry(const Ray& ray) const;

    bool isBox = false;
    Vec3 halfSize;
    Quat toLocal;
};
