/*
 * Hands an object that carries a `PoolObject` to the pool for removal or switching, and acts on
 * any other object directly. `ADestroy` stands apart: it never looks for a `PoolObject`.
 */
#include "framework/core/PoolExtensionMethods.h"

#include "framework/core/TheObjectPool.h"
#include "platform/assets/Addressables.h"

namespace Tolvex::PoolExtensionMethods {

void PoolDestroy(Ref<SceneObject> object) {
    if (!object) return Log::Error("[ERROR] Custom Destroy on Destroed Game Object null");
    if (PoolObject* pooled = object->Get<PoolObject>()) {
        TheObjectPool::PutBack(pooled);
    } else {
        object->Destroy();
    }
}

void ADestroy(Ref<SceneObject> object) {
    // The release is tried first, and only an object that it reports as not released is destroyed
    // here.
    if (object && !Addressables::ReleaseInstance(*object)) object->Destroy();
}

SceneObject* PoolInstantiate(std::string_view tag, Vec3 position, Quat rotation) {
    return TheObjectPool::Get(tag, position, rotation);
}

void PoolSetActive(Ref<SceneObject> object, bool active) {
    if (!object) return Log::Error("[ERROR] Custom Destroy on Destroed Game Object");
    if (PoolObject* pooled = object->Get<PoolObject>()) {
        TheObjectPool::SetActive(pooled->PoolTag(), pooled, active);
    } else {
        object->SetActive(active);
    }
}

}  // namespace Tolvex::PoolExtensionMethods
