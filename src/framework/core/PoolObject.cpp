/*
 * Times an object from the moment it is enabled and hands it back through `PoolDestroy` once its
 * lifetime is used up.
 */
#include "framework/core/PoolObject.h"

#include <fmt/format.h>

#include "framework/core/PoolExtensionMethods.h"
#include "platform/core/Time.h"
#include "platform/scene/SceneObject.h"

namespace Tolvex {

void PoolObject::Init(std::string tag, int id) {
    poolTag = std::move(tag);
    poolId = id;
}

std::string PoolObject::ToString() const { return fmt::format("{0} {1} Time: {2}", poolTag, poolId, activationTime); }

void PoolObject::OnEnable() {
    activationTime = Time::SinceSceneLoad();
    // A reused object starts a whole new lifetime, without the time from its last use.
    timer = 0;
}

void PoolObject::OnUpdate() {
    if (Lifetime <= 0) return;
    timer += Time::Delta();
    // With a `Lifetime` of 1 and frames of 0.25, the fourth update returns it.
    if (timer < Lifetime) return;
    PoolExtensionMethods::PoolDestroy(GetObject());
    timer = 0;
}

}  // namespace Tolvex
