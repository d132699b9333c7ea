/*
 * Enters the collider in the physics world on enabling and takes it out on disabling.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Engine.h"

void Collider::OnEnable() { Engine::Get<PhysicsWorld>().Add(*this); }

void Collider::OnDisable() { Engine::Get<PhysicsWorld>().Remove(*this); }
