#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/Component.h"

/// A routine under way, with the component that it belongs to.
class RunningRoutine final : public Object {
public:
    RunningRoutine(Component& owner, Routine routine);

    static void* operator new(std::size_t size);
    static void operator delete(void* memory, std::size_t size);

    bool Runs() const { return !stopped && owner && owner->routineEpoch == epoch; }
    void Stop() { stopped = true; }

private:
    friend class Scheduler;

    Ref<Component> owner;
    std::uint32_t epoch;
    bool stopped = false;
    std::uint64_t lastStepFrame = 0;
    Routine routine;
};

/// Steps routines and makes delayed calls. Part of the engine; game code goes through `Component`.
class Scheduler {
public:
    RoutineHandle Start(Component& owner, Routine routine);
    void CallAfter(Component& owner, float seconds, std::function<void()> action, Clock clock);

    void RunDelayedCalls();
    void RunRoutines();
    void RunEndOfFrameRoutines();
    /// Frees the routines that have ended. None may be in mid-step.
    void Sweep();

private:
    struct DelayedCall {
        Ref<Component> owner;
        std::uint32_t epoch;
        Clock clock;
        double due;
        std::function<void()> action;
    };

    static bool WaitIsOver(const RunningRoutine& running);
    static void Step(RunningRoutine& running);

    std::vector<std::unique_ptr<RunningRoutine>> routines;
    std::vector<DelayedCall> delayedCalls;
};
