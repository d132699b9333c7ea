/*
 * Passes the public physics calls on to the engine's PhysicsWorld, so that callers need not look
 * it up.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Engine.h"

namespace Physics {

std::span<Collider*> OverlapSphere(Vec3 center, float radius, std::span<Collider*> buffer, Layer layer) {
    return Engine::Get<PhysicsWorld>().OverlapSphere(center, radius, buffer, layer);
}

std::optional<RaycastHit> Raycast(const Ray& ray, const std::function<bool(const Collider&)>& accepts) {
    return Engine::Get<PhysicsWorld>().Raycast(ray, accepts);
}

// Needs no world, because the pair is noted on the two colliders themselves.
void IgnoreCollision(Collider& a, Collider& b) { PhysicsWorld::IgnoreCollision(a, b); }

}  // namespace Physics
