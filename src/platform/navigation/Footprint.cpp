/*
 * Projects an obstacle onto the ground and answers distance, bounds and collision queries there.
 * Of fixes the centre and heading, Distance measures from the outline, and Blocks walks along a
 * move by asking Distance how far it can go.
 */
#include "platform/navigation/Footprint.h"

#include "platform/scene/SceneObject.h"

namespace {

constexpr float kCos30 = 0.8660254f;
/// Finer than the thinnest wall.
constexpr float kProbeStep = 0.05f;

}  // namespace

Footprint Footprint::Of(const NavObstacle& obstacle) {
    Vec3 center = obstacle.Center();
    Vec3 forward = kForward;
    for (const SceneObject* object = &obstacle.GetObject(); object; object = object->Parent()) {
        const Transform& transform = object->GetTransform();
        // Climbs from the object to the root, applying rotation and position but no scale.
        center = transform.LocalPosition() + transform.LocalRotation() * center;
        forward = transform.LocalRotation() * forward;
    }
    const Vec2 heading = Normalized(OnGround(forward));
    return {obstacle.Shape(), OnGround(center), heading == Vec2(0) ? Vec2(0, 1) : heading};
}

float Footprint::Distance(Vec2 point) const {
    const Vec2 offset = point - center;
    if (shape.kind == NavShape::Kind::Cylinder) return glm::length(offset) - shape.halfSize.x;

    const float across = std::abs(offset.x * forward.y - offset.y * forward.x);
    const float along = std::abs(glm::dot(offset, forward));
    if (shape.kind == NavShape::Kind::Box) return std::max(across - shape.halfSize.x, along - shape.halfSize.y);
    // For a hexagon, halfSize.x reaches to a corner, which lies along `forward`; the flat sides
    // are at kCos30 times that.
    return std::max(across, across * 0.5f + along * kCos30) - shape.halfSize.x * kCos30;
}

Rect Footprint::Extent(float margin) const {
    const float reach =
        shape.kind == NavShape::Kind::Box ? glm::length(shape.halfSize + margin) : shape.halfSize.x + margin / kCos30;
    return {center - reach, center + reach};
}

bool Footprint::Blocks(Vec2 from, Vec2 to) const {
    if (Distance(from) <= 0) return false;
    const float length = glm::distance(from, to);
    for (float travelled = 0; travelled < length;) {
        const float clearance = Distance(Lerp(from, to, travelled / length));
        if (clearance <= 0) return true;
        // The clearance never exceeds the true distance, so a step that long cannot jump the
        // outline. The minimum keeps the walk advancing near a wall.
        travelled += std::max(clearance, kProbeStep);
    }
    return false;
}
