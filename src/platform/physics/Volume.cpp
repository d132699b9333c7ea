/*
 * Places a shape in the world as a sphere or a turned box, and works out touches and ray entries
 * for it. Boxes are tested in their own axes, where the faces line up with the coordinates. Rays
 * need a direction of length one for the result to be a distance.
 */
#include "platform/physics/Volume.h"

#include <limits>

#include "platform/scene/Transform.h"

Volume::Volume(const ColliderShape& shape, const Transform& transform)
    : center(transform.TransformPoint(shape.center)), isBox(shape.halfSize != Vec3(0)) {
    const Vec3 scale = transform.WorldScale();
    if (isBox) {
        halfSize = shape.halfSize * scale;
        toLocal = glm::conjugate(transform.Rotation());
        reach = glm::length(halfSize);
    } else {
        // The result has to stay a sphere, so the largest scale counts.
        reach = shape.radius * std::max({scale.x, scale.y, scale.z});
    }
}

bool Volume::BoxTouches(Vec3 point, float radius) const {
    // How far the point lies past the faces on each axis, 0 between them. With half sizes of 1,
    // the local point (3, 0.5, 2) gives (2, 0, 1), which a radius of 2.5 reaches and 2 does not.
    const Vec3 outside = glm::max(glm::abs(toLocal * (point - center)) - halfSize, 0.0f);
    return SquaredLength(outside) <= radius * radius;
}

std::optional<float> Volume::Entry(const Ray& ray) const {
    if (isBox) return BoxEntry(ray);
    const Vec3 toCenter = center - ray.origin;
    const float along = glm::dot(toCenter, ray.direction);
    const float squaredHalfChord = reach * reach - SquaredLength(toCenter - ray.direction * along);
    if (squaredHalfChord <= 0) return std::nullopt;
    // With the centre 10 along the ray and 3 beside it, a reach of 5 gives half a chord of 4 and
    // an entry at 6.
    const float entry = along - std::sqrt(squaredHalfChord);
    return entry >= 0 ? std::optional(entry) : std::nullopt;
}

std::optional<float> Volume::BoxEntry(const Ray& ray) const {
    const Vec3 origin = toLocal * (ray.origin - center);
    const Vec3 direction = toLocal * ray.direction;
    float entry = std::numeric_limits<float>::lowest();
    float exit = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        // Parallel to this pair of faces, the ray has no crossing to divide for: it lies between
        // them all the way or misses.
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > halfSize[axis]) return std::nullopt;
            continue;
        }
        const float low = (-halfSize[axis] - origin[axis]) / direction[axis];
        const float high = (halfSize[axis] - origin[axis]) / direction[axis];
        // The ray is inside once it has passed the near face on all axes, and only until it passes
        // the first far one.
        entry = std::max(entry, std::min(low, high));
        exit = std::min(exit, std::max(low, high));
    }
    return entry >= 0 && entry <= exit ? std::optional(entry) : std::nullopt;
}
