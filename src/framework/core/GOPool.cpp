/*
 * Keeps a fixed or growing set of objects for one tag and lends them out instead of making new
 * ones. `Get` takes the first queued object, after asking `Replenish` when the queue is empty, and
 * records it in the slot of its id; `PutBack` empties that slot and queues the object again. The
 * id doubles as the index into `ObjectsInUse`, so slots are appended and never removed singly.
 */
#include "framework/core/GOPool.h"

#include <fmt/format.h>

#include "framework/core/ExtensionMethods.h"

namespace Tolvex {

TheObjectPool::GOPool::GOPool(Pool pool, SceneObject& parent) : configuration(std::move(pool)) {
    if (configuration.Prefabs.empty() || configuration.Size <= 0 || configuration.Tag.empty()) return;
    holder = parent.AddChild(configuration.Tag);
    // The slots come first, because `CreateObject` sizes the queue by them.
    ObjectsInUse.resize(configuration.Size);
    for (int id = 0; id < configuration.Size; ++id) CreateObject(id);
}

SceneObject* TheObjectPool::GOPool::Get(Vec3 position, Quat rotation, bool bSetPosAndRot) {
    if (!holder) return nullptr;
    // Objects destroyed elsewhere leave empty references in the queue, which must go before the
    // front one is dereferenced.
    std::erase_if(AvailableObjects, [](const Ref<PoolObject>& object) { return !object; });
    if (!HasAvailableObjects()) Replenish();
    if (!HasAvailableObjects()) return nullptr;

    PoolObject& pooled = *AvailableObjects.front();
    AvailableObjects.erase(AvailableObjects.begin());
    SceneObject& object = pooled.GetObject();
    if (bSetPosAndRot) {
        object.GetTransform().SetPosition(position);
        object.GetTransform().SetRotation(rotation);
    }
    object.SetActive(true);
    ObjectsInUse.at(pooled.PoolID()) = pooled;
    if (auto* listener = object.Get<IPoolObject>()) listener->PoolBeginPlay();
    return &object;
}

void TheObjectPool::GOPool::PutBack(int id) {
    if (PoolObject* pooled = RemoveObjectFromUse(id)) Retire(*pooled, holder.Get());
}

void TheObjectPool::GOPool::SetActive(int id, bool active) {
    if (const Ref<PoolObject> pooled = ExtensionMethods::GetSafe(ObjectsInUse, id)) {
        pooled->GetObject().SetActive(active);
    }
}

void TheObjectPool::GOPool::Clear() {
    for (auto* list : {&AvailableObjects, &ObjectsInUse}) {
        for (const Ref<PoolObject>& pooled : *list) {
            if (pooled) pooled->GetObject().Destroy();
        }
        list->clear();
    }
    holder = nullptr;
}

void TheObjectPool::GOPool::CreateObject(int id) {
    // Takes the templates in turn: two of them and a size of 5 give 0, 1, 0, 1, 0. The turn passes
    // on even when a template is empty.
    const std::size_t index = LastInstantiatedPrefabIndex % configuration.Prefabs.size();
    LastInstantiatedPrefabIndex = index + 1;
    const Template& prefab = configuration.Prefabs[index];
    if (!prefab) return Log::Error("[ERROR] Error while adding objects to the pool!");

    SceneObject& object = prefab.Instantiate();
    PoolObject* pooled = object.Get<PoolObject>();
    if (!pooled) return;
    pooled->Init(configuration.Tag, id);
    object.SetParent(holder.Get(), Keep::WorldPlacement);
    object.SetActive(false);
    // Room for as many as there are slots, so that putting objects back does not allocate.
    AvailableObjects.reserve(ObjectsInUse.capacity());
    AvailableObjects.emplace_back(pooled);
}

void TheObjectPool::GOPool::Replenish() {
    if (configuration.Resize == ResizePolicy::REUSE) TakeBackNewest();
    if (configuration.Resize == ResizePolicy::GROW) {
        // The slot is added before its object: with 5 slots the new one is number 5.
        ObjectsInUse.emplace_back();
        CreateObject(SlotCount() - 1);
    }
}

void TheObjectPool::GOPool::TakeBackNewest() {
    int newest = -1;
    for (int id = 0; id < SlotCount(); ++id) {
        if (!ObjectsInUse[id]) continue;
        if (newest < 0 || ObjectsInUse[id]->ActivationTime() > ObjectsInUse[newest]->ActivationTime()) newest = id;
    }
    if (newest < 0) return Log::Error(fmt::format("[ERROR] RemoveObjectFromUse:( {0} {1}", configuration.Tag, newest));
    // Without a new parent the object stays where it is, since `Get` hands it out again at once.
    Retire(*RemoveObjectFromUse(newest), nullptr);
}

PoolObject* TheObjectPool::GOPool::RemoveObjectFromUse(int id) {
    if (id < 0 || id >= SlotCount()) {
        Log::Error(
            fmt::format("[ERROR] ObjectsInUse Capacity is nit proper! PoolID: {0} Capacity: {1}", id, SlotCount()));
        return nullptr;
    }
    // Emptying the slot makes a second `PutBack` of the same id find nothing, so no object is
    // queued twice.
    return std::exchange(ObjectsInUse[id], nullptr).Get();
}

void TheObjectPool::GOPool::Retire(PoolObject& pooled, SceneObject* newParent) {
    SceneObject& object = pooled.GetObject();
    if (auto* listener = object.Get<IPoolObject>()) listener->PoolEndPlay();
    if (newParent) object.SetParent(newParent);
    object.SetActive(false);
    AvailableObjects.emplace_back(pooled);
}

}  // namespace Tolvex
