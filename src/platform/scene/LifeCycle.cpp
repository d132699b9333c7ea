/*
 * Keeps the calls a component gets in step with the state of its object. A change is first worked
 * out as flags down the tree, and the objects it touched then have their components refreshed,
 * which makes the create, enable and disable calls. Running components wait in lists for their
 * start and updates. Destruction has two stages: last calls while the tree is still whole, then
 * detaching, with the memory held until `FreeDestroyed`.
 */
#include "platform/scene/LifeCycle.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"

// The stage has no parent, so `UpdateActivity` could never find it active. Its flag is set by
// hand, and the activity of the tree starts from it.
LifeCycle::LifeCycle() : stage(new SceneObject("Stage")) { stage->activeInHierarchy = true; }

LifeCycle::~LifeCycle() = default;

void LifeCycle::Refresh(SceneObject& root) {
    // Calls made below may refresh other objects. Those push above this mark and cut back to their
    // own, so the entries of this call stay intact.
    const std::size_t first = changed.size();
    UpdateActivity(root);
    RefreshChangedSince(first);
}

void LifeCycle::UpdateActivity(SceneObject& object) {
    const bool active = object.active && !object.underConstruction && !object.ending && object.parent &&
                        object.parent->activeInHierarchy;
    // Children depend on their parent through this flag alone, so an unchanged one ends the walk.
    if (active == object.activeInHierarchy) return;
    object.activeInHierarchy = active;
    if (!object.components.empty()) changed.push_back(&object);
    if (!active) {
        // Routines end with the object's activity, not with the component's `enabled`, so this is
        // done here and not in `Refresh`.
        for (const auto& component : object.components) component->StopAllRoutines();
    }
    for (const auto& child : object.children) UpdateActivity(*child);
}

void LifeCycle::RefreshChangedSince(std::size_t first) {
    const std::size_t last = changed.size();
    // The walk pushed parents first; this restores the order of making. A parent born second with
    // a child born first is refreshed after that child.
    std::ranges::sort(changed.begin() + static_cast<std::ptrdiff_t>(first), changed.end(), {},
                      &SceneObject::birthOrder);
    for (std::size_t i = first; i < last; ++i) {
        changed[i]->ForEach<Component>([this](Component& component) { Refresh(component); });
    }
    changed.resize(first);
}

void LifeCycle::Refresh(Component& component) {
    // Asked again after `OnCreate`, which may itself have deactivated or destroyed the object.
    const auto live = [&] { return component.object->activeInHierarchy && !component.ending; };
    if (!component.created && live()) {
        component.created = true;
        Log::Guarded([&] { component.OnCreate(); });
    }

    const bool runs = component.enabled && live();
    if (runs == component.running) return;
    // Set before the call, so that an `OnEnable` which disables its own component gets its
    // `OnDisable` from the nested refresh.
    component.running = runs;
    if (runs) List(component);
    Log::Guarded([&] { runs ? component.OnEnable() : component.OnDisable(); });
}

void LifeCycle::List(Component& component) {
    // A new component waits here first; `RunStarts` marks it started and calls this again to reach
    // the update lists.
    if (!component.started) {
        starts.emplace_back(component);
        return;
    }
    // One that is disabled and enabled again between two passes still has its old entry, and
    // `listed` prevents a second.
    if (component.updates.wanted && !std::exchange(component.updates.listed, true)) updates.emplace_back(component);
    if (component.lateUpdates.wanted && !std::exchange(component.lateUpdates.listed, true)) {
        lateUpdates.emplace_back(component);
    }
}

void LifeCycle::BuildScene(const std::function<void()>& build) {
    buildingScene = true;
    Log::Guarded(build);
    buildingScene = false;

    const std::size_t first = changed.size();
    const std::function<void(SceneObject&)> finish = [&](SceneObject& object) {
        // The mark is given to objects made at the top, but one may have been moved under another
        // since, so the whole tree is walked. No component is called until the flags are final.
        object.underConstruction = false;
        UpdateActivity(object);
        for (const auto& child : object.children) finish(*child);
    };
    for (const auto& top : stage->children) finish(*top);
    RefreshChangedSince(first);
}

void LifeCycle::UnloadScene(bool withKeptObjects) {
    std::vector<SceneObject*> leaving;
    const auto nextToLeave = [&]() -> SceneObject* {
        for (const auto& top : stage->children) {
            if (!top->ending && (withKeptObjects || !top->kept)) return top.get();
        }
        return nullptr;
    };
    // Searches afresh each time because last calls may add or destroy top objects. Burying waits
    // until the last farewell, so the leaving objects can still find each other.
    while (SceneObject* top = nextToLeave()) {
        leaving.push_back(top);
        SayFarewell(*top);
    }
    for (SceneObject* top : leaving) Bury(*top);
}

void LifeCycle::RunStarts() {
    // A start may add more, which then start in this frame too.
    for (std::size_t i = 0; i < starts.size(); ++i) {
        Component* component = starts[i].Get();
        // One that was disabled before its start is dropped unstarted, and enabling it lists it
        // again. The exchange also skips a second entry of the same component.
        if (!component || !component->running || std::exchange(component->started, true)) continue;
        List(*component);
        Log::Guarded([&] { component->OnStart(); });
    }
    starts.clear();
}

void LifeCycle::RunUpdates() { RunList(updates, &Component::updates, &Component::OnUpdate); }

void LifeCycle::RunLateUpdates() { RunList(lateUpdates, &Component::lateUpdates, &Component::OnLateUpdate); }

void LifeCycle::RunList(std::vector<Ref<Component>>& list, Component::Membership Component::*membership,
                        void (Component::*call)()) {
    const Engine& engine = Engine::Current();
    std::size_t staying = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // A copy, since the call may add to the list and move its storage.
        const Ref<Component> entry = list[i];
        Component* component = entry.Get();
        if (!component) continue;
        if (!component->running || !(component->*membership).wanted) {
            (component->*membership).listed = false;
            continue;
        }
        // Closes gaps in place: with A, a dead B and C, C moves to slot 1 and the size becomes 2.
        // A held component keeps its slot without being called.
        list[staying++] = entry;
        if (!engine.IsHeld(*component->object)) Log::Guarded([&] { (component->*call)(); });
    }
    list.resize(staying);
}

void LifeCycle::Broadcast(const std::function<void(Component&)>& call) {
    // Gathered beforehand, so the calls may change the tree. Disabled components are told too.
    for (Component* component : stage->GetAllInChildren<Component>()) {
        if (component->created && component->Alive()) Log::Guarded([&] { call(*component); });
    }
}

void LifeCycle::DestroyLater(SceneObject& object) { destructions.emplace_back(object); }

void LifeCycle::RemoveLater(Component& component) { removals.emplace_back(component); }

void LifeCycle::DestroyNow(SceneObject& object) {
    if (object.ending) return;
    SayFarewell(object);
    Bury(object);
}

void LifeCycle::RunDestruction() {
    // Last calls may ask for more destruction, so this repeats until both lists stay empty.
    while (!destructions.empty() || !removals.empty()) {
        for (std::size_t i = 0; i < destructions.size(); ++i) {
            if (SceneObject* object = destructions[i].Get()) DestroyNow(*object);
        }
        destructions.clear();

        for (std::size_t i = 0; i < removals.size(); ++i) {
            Component* component = removals[i].Get();
            if (!component) continue;
            End(*component);
            component->Retire();
            auto& siblings = component->object->components;
            // Looked up after `End`, whose calls may have added components and moved the storage.
            const auto place = std::ranges::find(siblings, component, &std::unique_ptr<Component>::get);
            destroyed.push_back(std::move(*place));
            siblings.erase(place);
        }
        removals.clear();
    }
}

void LifeCycle::FreeDestroyed() { destroyed.clear(); }

void LifeCycle::SayFarewell(SceneObject& root) {
    const std::function<void(SceneObject&)> mark = [&](SceneObject& object) {
        object.ending = true;
        for (const auto& child : object.children) mark(*child);
    };
    // Marking the descendants too makes `SetParent` refuse to move one out. The refresh then
    // disables the whole tree before the first `OnDestroy`.
    mark(root);
    Refresh(root);
    for (Component* component : root.GetAllInChildren<Component>(Inactive::Include)) End(*component);
}

void LifeCycle::End(Component& component) {
    // Keeps a component that is removed along with its object from getting `OnDestroy` twice. The
    // mark also makes the refresh below disable it.
    if (std::exchange(component.ending, true)) return;
    Refresh(component);
    if (component.created) Log::Guarded([&] { component.OnDestroy(); });
}

void LifeCycle::Bury(SceneObject& root) {
    if (!root.Alive()) return;  // One of its last calls destroyed an object above it.
    Retire(root);
    destroyed.push_back(root.Detach());
}

void LifeCycle::Retire(SceneObject& object) {
    object.Retire();
    // The transform is a member and not in `components`, so the loop below would miss it.
    object.transform.Retire();
    for (const auto& component : object.components) component->Retire();
    for (const auto& child : object.children) Retire(*child);
}
