#pragma once

#include "framework/core/TheObjectPool.h"

namespace Tolvex {

/// The objects under one tag. Each is either available (queued, inactive) or in use (in the slot of its id).
class TheObjectPool::GOPool {
public:
    /// Without templates, a size or a tag the pool stays empty for good.
    GOPool(Pool configuration, SceneObject& parent);

    SceneObject* Get(Vec3 position, Quat rotation, bool bSetPosAndRot);
    void PutBack(int id);
    void SetActive(int id, bool active);

    /// How many objects stand under the pool's holder.
    int Count() const { return holder ? holder->ChildCount() : 0; }
    bool HasAvailableObjects() const { return !AvailableObjects.empty(); }
    /// Destroys every object, available or in use. The pool is of no use afterwards.
    void Clear();

private:
    int SlotCount() const { return static_cast<int>(ObjectsInUse.size()); }
    void CreateObject(int id);
    void Replenish();
    void TakeBackNewest();
    /// Empties the slot and answers what was in it.
    PoolObject* RemoveObjectFromUse(int id);
    void Retire(PoolObject& object, SceneObject* newParent);

    Pool configuration;
    std::size_t LastInstantiatedPrefabIndex = 0;
    Ref<SceneObject> holder;
    /// First in, first out. A vector with room for every object, because a deque allocates as it turns over.
    std::vector<Ref<PoolObject>> AvailableObjects;
    std::vector<Ref<PoolObject>> ObjectsInUse;
};

}  // namespace Tolvex
