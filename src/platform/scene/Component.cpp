/*
 * Turns a component's requests into work for the current engine: switching and removal go to its
 * life cycle, routines and delayed calls to its scheduler, so these calls throw when no engine
 * runs.
 */
#include "platform/scene/Component.h"

#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/LifeCycle.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scheduler.h"

RoutineHandle::operator bool() const { return routine && routine->Runs(); }

void RoutineHandle::Stop() {
    if (routine) routine->Stop();
}

Transform& Component::GetTransform() const { return object->GetTransform(); }

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    Engine::Current().GetLifeCycle().Refresh(*this);
}

// Asks about the object, not the component, so a disabled component can still start one. A refused
// start gives an empty handle, which reads as false.
RoutineHandle Component::Run(Routine routine) {
    if (!object->ActiveInHierarchy()) {
        Log::Error("A routine cannot start on the inactive object " + object->Name());
        return {};
    }
    return Engine::Current().GetScheduler().Start(*this, std::move(routine));
}

void Component::CallAfter(float seconds, std::function<void()> action, Clock clock) {
    Engine::Current().GetScheduler().CallAfter(*this, seconds, std::move(action), clock);
}

void Component::Remove() { Engine::Current().GetLifeCycle().RemoveLater(*this); }
