/*
 * Keeps a local-to-world matrix that is worked out only when it is read. A setter that changes
 * something marks the object and its descendants stale, and the next read recomputes the matrix
 * from the parent's. World setters convert their value into the parent's space and go through the
 * local ones.
 */
#include "platform/scene/Transform.h"

#include "platform/scene/SceneObject.h"

void Transform::SetOrigin(Vec3 value) {
    if (std::exchange(origin, value) != value) MarkStale();
}

void Transform::SetOffset(Vec3 value) {
    if (std::exchange(offset, value) != value) MarkStale();
}

void Transform::SetLocalRotation(Quat value) {
    if (std::exchange(rotation, value) != value) MarkStale();
}

void Transform::SetLocalScale(Vec3 value) {
    if (std::exchange(scale, value) != value) MarkStale();
}

void Transform::SetPosition(Vec3 value) {
    const SceneObject* parent = GetObject().Parent();
    // Only the offset changes: with an origin of 10 and a local target of 15, it becomes 5.
    SetLocalPosition(parent ? parent->GetTransform().InverseTransformPoint(value) : value);
}

Quat Transform::Rotation() const {
    const SceneObject* parent = GetObject().Parent();
    return parent ? parent->GetTransform().Rotation() * rotation : rotation;
}

void Transform::SetRotation(Quat value) {
    const SceneObject* parent = GetObject().Parent();
    // The conjugate is the inverse only for a unit quaternion, which is why Rotate normalizes its
    // results.
    SetLocalRotation(parent ? glm::conjugate(parent->GetTransform().Rotation()) * value : value);
}

Vec3 Transform::WorldScale() const {
    const Mat4& matrix = LocalToWorld();
    // Lengths carry no sign, so an axis scaled by -2 answers 2.
    return {glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])};
}

void Transform::Rotate(Vec3 degrees, Space space) {
    if (space == Space::Local) {
        SetLocalRotation(glm::normalize(rotation * Euler(degrees)));
    } else {
        SetRotation(glm::normalize(Euler(degrees) * Rotation()));
    }
}

Vec3 Transform::InverseTransformPoint(Vec3 point) const {
    if (const SceneObject* parent = GetObject().Parent()) point = parent->GetTransform().InverseTransformPoint(point);
    Vec3 local = glm::conjugate(rotation) * (point - LocalPosition());
    for (int axis = 0; axis < 3; ++axis) local[axis] = scale[axis] == 0 ? 0 : local[axis] / scale[axis];
    return local;
}

void Transform::MarkStale() {
    if (stale) return;  // So is everything below it.
    stale = true;
    for (const auto& child : GetObject().Children()) child->GetTransform().MarkStale();
}

void Transform::Recompute() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    world = Mat4(Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
                 Vec4(LocalPosition(), 1));
    // Reading the parent's matrix refreshes the parent first. So nothing fresh lies below
    // something stale, which the early return in MarkStale relies on.
    if (const SceneObject* parent = GetObject().Parent()) world = parent->GetTransform().LocalToWorld() * world;
    stale = false;
    // Counted per recompute, not per setter: three changes between two reads raise it by one.
    ++revision;
}
