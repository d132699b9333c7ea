#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Time.h"

class Collider;
class RunningRoutine;
class SceneObject;
class Transform;

/// Names a routine that a component started. It reads as false once the routine has ended or was stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<RunningRoutine> routine) : routine(routine) {}

    explicit operator bool() const;

    /// Harmless when nothing runs. A routine that stops itself runs on to its next wait.
    void Stop();

private:
    Ref<RunningRoutine> routine;
};

/// One piece of behaviour or data on a scene object, which owns it. Constructors only set defaults: the object and
/// the rest of the scene are there from `OnCreate` on.
class Component : public Object {
public:
    SceneObject& GetObject() const { return *object; }
    Transform& GetTransform() const;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled, on an object that is active in the hierarchy: between `OnEnable` and `OnDisable`.
    bool ActiveAndEnabled() const { return running; }

    /// Runs the routine's first step at once. It ends when the object is deactivated or destroyed.
    RoutineHandle Run(Routine routine);
    void StopAllRoutines() { ++routineEpoch; }

    /// Calls `action` after that much time, even on an inactive object, unless this component is gone by then.
    void CallAfter(float seconds, std::function<void()> action, Clock clock = Clock::Game);
    void CancelDelayedCalls() { ++delayedCallEpoch; }

    /// Removes this component alone from its object, at the end of the frame.
    void Remove();

protected:
    /// Once, when the object is first active; whether or not the component is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, at the start of the first frame in which the component is enabled.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only for a component that had its `OnCreate`. Whatever is destroyed along with it can still be reached.
    virtual void OnDestroy() {}

    /// `other` began to overlap a collider of this object, and one of the two is a trigger volume.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    /// The object got another parent or another place among its siblings. Also called while it is inactive or still
    /// being built.
    virtual void OnParentChanged() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Engine;
    friend class LifeCycle;
    friend class RunningRoutine;
    friend class SceneObject;
    friend class Scheduler;

    // A component that does not override one of these drops out of that list at its first call.
    virtual void OnUpdate() { updates.wanted = false; }
    virtual void OnLateUpdate() { lateUpdates.wanted = false; }

    struct Membership {
        bool wanted = true;
        bool listed = false;
    };

    SceneObject* object = nullptr;
    const void* exactType = nullptr;
    std::uint32_t routineEpoch = 0;
    std::uint32_t delayedCallEpoch = 0;
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool started = false;
    bool ending = false;
    Membership updates;
    Membership lateUpdates;
};
