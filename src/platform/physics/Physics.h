#pragma once

#include <functional>
#include <optional>
#include <span>

#include "platform/physics/Collider.h"

struct RaycastHit {
    Collider* collider = nullptr;
    float distance = 0;
};

namespace Physics {

/// The colliders of `layer` that touch the sphere, in the order in which they were enabled: the start of `buffer`,
/// and no more than it holds. Allocates nothing.
std::span<Collider*> OverlapSphere(Vec3 center, float radius, std::span<Collider*> buffer,
                                   Layer layer = Layer::Scenery);

/// The nearest collider of either layer that the ray enters, among those that `accepts` lets through.
std::optional<RaycastHit> Raycast(const Ray& ray, const std::function<bool(const Collider&)>& accepts = {});

/// From now on neither of the two sets off the other.
void IgnoreCollision(Collider& a, Collider& b);

}  // namespace Physics
