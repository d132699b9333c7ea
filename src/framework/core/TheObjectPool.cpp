/*
 * Serves pooled scene objects by tag. Init turns the public lists into lookup maps and then looks
 * up the main camera; RuntimeAdd puts a single pool through the same SetUpPool. The static calls
 * check that a manager exists before they touch it, find the GOPool for the tag in PoolDict and
 * pass the work on to it.
 */
#include "framework/core/TheObjectPool.h"

#include <algorithm>

#include <fmt/format.h>

#include "framework/core/ExtensionMethods.h"
#include "framework/core/GOPool.h"
#include "platform/render/Camera.h"

namespace Tolvex {
namespace {

/// A template is a recipe, so only a sample can tell. The sample never comes to life.
bool CarriesPoolObject(const Template& prefab) {
    if (!prefab) return false;
    SceneObject& bench = SceneObject::Create("Sample");
    // Switched off before the sample is made under it, so that the sample is never active.
    bench.SetActive(false);
    const bool carries = prefab.Instantiate(&bench).Get<PoolObject>() != nullptr;
    // The answer is already a plain bool here, so nothing points into the sample when it goes.
    bench.DestroyNow();
    return carries;
}

}  // namespace

// Defined here, where GOPool is a complete type; the header only declares it, and the unique_ptr
// values in PoolDict need the full type to be destroyed.
TheObjectPool::TheObjectPool() = default;
TheObjectPool::~TheObjectPool() = default;

SceneObject* TheObjectPool::Get(std::string_view tag, bool bSetPosAndRot) { return Get(tag, {}, {}, bSetPosAndRot); }

SceneObject* TheObjectPool::Get(std::string_view tag, Vec3 position, Quat rotation, bool bSetPosAndRot) {
    // An empty tag gives null silently, while an unknown one is also logged by RequirePool.
    if (!Exist() || tag.empty()) return nullptr;
    GOPool* pool = I().RequirePool(tag);
    return pool ? pool->Get(position, rotation, bSetPosAndRot) : nullptr;
}

SceneObject* TheObjectPool::PlayVFX(std::string_view id, Vec3 position, Quat rotation) {
    // An off-screen position returns before any pool is asked, so no object is used up. Callers
    // must expect null.
    if (!Exist() || !I().Cam || !ExtensionMethods::IsOnScreen(*I().Cam, position)) return nullptr;
    return Get(id, position, rotation);
}

bool TheObjectPool::Has(std::string_view tag) { return Exist() && !tag.empty() && I().FindPool(tag); }

void TheObjectPool::SetActive(std::string_view tag, Ref<PoolObject> object, bool active) {
    // Has comes first, so the FindPool result can be used without a null check, and an unknown tag
    // is ignored without a log entry.
    if (object && Has(tag)) I().FindPool(tag)->SetActive(object->PoolID(), active);
}

void TheObjectPool::PutBack(Ref<PoolObject> object) {
    if (!Exist()) {
        return Log::Error("[ERROR] Trying to Put Back object to Pool -> But there is no TheObjectPool exists.");
    }
    if (!object) return Log::Error("[ERROR] Trying to return NULL Object to the pool!");
    // The object names its own pool through PoolTag, so the caller needs no tag.
    if (GOPool* pool = I().RequirePool(object->PoolTag())) pool->PutBack(object->PoolID());
}

SceneObject* TheObjectPool::GetSceneObject(std::string_view name) {
    if (!Exist()) return nullptr;
    const auto entry = I().SceneObjDic.find(name);
    return entry == I().SceneObjDic.end() ? nullptr : entry->second.Get();
}

std::shared_ptr<const Material> TheObjectPool::GetMaterial(int index) {
    return Exist() ? ExtensionMethods::GetSafe(I().Materials, index) : nullptr;
}

Transform* TheObjectPool::GetTransform() { return Exist() ? &I().GetObject().GetTransform() : nullptr; }

void TheObjectPool::Add(const Template& prefab, int amount, ResizePolicy policy) {
    // The first entry with a given name wins; a second Add with that name changes neither amount
    // nor policy.
    if (!prefab || std::ranges::count(Pools, prefab.Name(), &Pool::Tag) > 0) return;
    Pools.push_back({prefab.Name(), {prefab}, amount, policy});
}

void TheObjectPool::RuntimeAdd(const Template& prefab, int amount, ResizePolicy policy) {
    if (prefab) SetUpPool({prefab.Name(), {prefab}, amount, policy});
}

TheObjectPool::GOPool* TheObjectPool::FindPool(std::string_view tag) const {
    const auto entry = PoolDict.find(tag);
    return entry == PoolDict.end() ? nullptr : entry->second.get();
}

TheObjectPool::GOPool* TheObjectPool::RequirePool(std::string_view tag) const {
    GOPool* pool = FindPool(tag);
    if (!pool) Log::Error(fmt::format("{0} [ERROR] Unable to Find Pool with TAG: {1}", GetObject().Name(), tag));
    return pool;
}

void TheObjectPool::Init() {
    for (const Ref<SceneObject>& object : SceneObjects) {
        // Of several objects with the same name, try_emplace keeps the first.
        if (object) SceneObjDic.try_emplace(object->Name(), object);
    }
    for (const Pool& pool : Pools) SetUpPool(pool);
    Cam = Camera::Main();
    if (!Cam) Log::Error("Unable to find main Camera on the scene!");
}

void TheObjectPool::SetUpPool(const Pool& pool) {
    if (!pool.Prefabs.empty() && !CarriesPoolObject(pool.Prefabs.front())) {
        return Log::Error("[ERROR] Missing PoolObject component! " + pool.Tag);
    }
    // A tag that already has a pool keeps it, so objects already handed out still find their pool.
    if (!FindPool(pool.Tag)) PoolDict.emplace(pool.Tag, std::make_unique<GOPool>(pool, GetObject()));
}

}  // namespace Tolvex
