/*
 * Gives itself to the NavWorld when enabled and sets null when disabled.
 */
#include "platform/navigation/NavSurface.h"

#include "platform/navigation/NavWorld.h"
#include "platform/scene/Engine.h"

void NavSurface::OnEnable() { Engine::Get<NavWorld>().SetSurface(this); }

void NavSurface::OnDisable() { Engine::Get<NavWorld>().SetSurface(nullptr); }
