#pragma once

#include <string_view>

#include "framework/core/ExtensionMethods.h"

/// Ways to make, switch and destroy an object that may belong to a pool.
namespace Tolvex::PoolExtensionMethods {

using ExtensionMethods::CustomDestroy;

/// Puts an object with a `PoolObject` back, and destroys any other.
void PoolDestroy(Ref<SceneObject> object);
/// Destroys an object that may have been made by address. Harmless for one that is gone.
void ADestroy(Ref<SceneObject> object);
/// Null when the pool has nothing to give.
SceneObject* PoolInstantiate(std::string_view tag, Vec3 position, Quat rotation);
void PoolSetActive(Ref<SceneObject> object, bool active);

}  // namespace Tolvex::PoolExtensionMethods
