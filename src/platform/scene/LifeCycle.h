#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/Component.h"

/// Owns the scene graph and makes the life-cycle calls of its components. Part of the engine; game code goes through
/// `SceneObject` and `Component`.
class LifeCycle {
public:
    LifeCycle();
    ~LifeCycle();

    SceneObject& Stage() { return *stage; }

    /// Makes the calls that are due after a switch or a parent has changed.
    void Refresh(SceneObject& root);
    void Refresh(Component& component);

    /// Runs `build`, then brings what it made to life in the order of making.
    void BuildScene(const std::function<void()>& build);
    bool BuildingScene() const { return buildingScene; }
    /// Destroys the scene's objects, and also whatever their last calls create.
    void UnloadScene(bool withKeptObjects);

    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    /// Calls `call` on every created component of an active object.
    void Broadcast(const std::function<void(Component&)>& call);

    void DestroyLater(SceneObject& object);
    void DestroyNow(SceneObject& object);
    void RemoveLater(Component& component);
    void RunDestruction();
    /// Frees the memory of what was destroyed. Nothing of the game may be on the stack.
    void FreeDestroyed();

private:
    void UpdateActivity(SceneObject& object);
    void RefreshChangedSince(std::size_t first);
    void List(Component& component);
    void RunList(std::vector<Ref<Component>>& list, Component::Membership Component::*membership,
                 void (Component::*call)());
    void SayFarewell(SceneObject& root);
    void End(Component& component);
    void Bury(SceneObject& root);
    void Retire(SceneObject& object);

    std::unique_ptr<SceneObject> stage;
    bool buildingScene = false;

    /// A stack of the objects whose activity changed; calls made for one may push more.
    std::vector<SceneObject*> changed;
    std::vector<Ref<Component>> starts, updates, lateUpdates, removals;
    std::vector<Ref<SceneObject>> destructions;
    std::vector<std::unique_ptr<Object>> destroyed;
};
