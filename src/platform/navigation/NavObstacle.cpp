/*
 * Registers the obstacle with the NavWorld while enabled; a centre set on a disabled one is just
 * stored.
 */
#include "platform/navigation/NavObstacle.h"

#include "platform/navigation/NavWorld.h"
#include "platform/scene/Engine.h"

void NavObstacle::SetCenter(Vec3 value) {
    center = value;
    if (ActiveAndEnabled()) Engine::Get<NavWorld>().Reshape(*this);
}

void NavObstacle::OnEnable() { Engine::Get<NavWorld>().Add(*this); }

void NavObstacle::OnDisable() { Engine::Get<NavWorld>().Remove(*this); }
