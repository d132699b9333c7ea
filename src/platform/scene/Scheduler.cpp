/*
 * Runs the routines and delayed calls of components. Both copy an epoch from their owner when they
 * are made, and count as ended once the owner is gone or its epoch differs, so a cancel needs no
 * search through the lists. Start takes a routine to its first wait at once; the later passes step
 * it when that wait is over. The passes only mark what has ended, and erasing comes afterwards,
 * because a step or a call may add to the very list that is being walked.
 */
#include "platform/scene/Scheduler.h"

#include "platform/core/Log.h"
#include "platform/core/Recycler.h"
#include "platform/core/Time.h"
#include "platform/scene/Engine.h"

namespace {

/// Frame times add up with rounding errors; a wait that is this near its end is over.
constexpr double kTolerance = 1e-5;

bool CanStep(const Component& owner) { return !Engine::Current().IsHeld(owner.GetObject()); }

double NowOn(Clock clock) { return clock == Clock::Real ? Time::RealNow() : Time::Now(); }

}  // namespace

RunningRoutine::RunningRoutine(Component& owner, Routine routine)
    : owner(owner), epoch(owner.routineEpoch), routine(std::move(routine)) {}

void* RunningRoutine::operator new(std::size_t size) { return Recycler::Take(size); }
void RunningRoutine::operator delete(void* memory, std::size_t size) { Recycler::Give(memory, size); }

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
    // The reference is to the routine itself, not to its slot in the list, so it stays valid when
    // the step below starts further routines and the list grows.
    RunningRoutine& running = *routines.emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine)));
    Step(running);
    return RoutineHandle(running);
}

void Scheduler::CallAfter(Component& owner, float seconds, std::function<void()> action, Clock clock) {
    delayedCalls.push_back({owner, owner.delayedCallEpoch, clock, NowOn(clock) + seconds, std::move(action)});
}

void Scheduler::RunDelayedCalls() {
    const auto stands = [](const DelayedCall& call) {
        return call.owner && call.owner->delayedCallEpoch == call.epoch;
    };
    // The count is taken before the loop, so a call added by another call waits for the next pass,
    // even with a delay of 0.
    for (std::size_t i = 0, count = delayedCalls.size(); i < count; ++i) {
        DelayedCall& call = delayedCalls[i];
        // With a due time of 2.0, a clock at 1.999995 is near enough. A call whose owner is held
        // stays in the list and is made in the first pass after the hold. The owner must be tested
        // before CanStep, which dereferences it.
        if (call.due > NowOn(call.clock) + kTolerance || !stands(call) || !CanStep(*call.owner)) continue;
        // Without an owner the call no longer stands: it cannot be made twice, and the erase below
        // drops it.
        call.owner = nullptr;
        const auto action = std::move(call.action);  // The call may add others and so move the list.
        Log::Guarded(action);
    }
    std::erase_if(delayedCalls, std::not_fn(stands));
}

void Scheduler::RunRoutines() {
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        RunningRoutine& running = *routines[i];
        // Start has already stepped a routine in the frame that began it, so its second step comes
        // in a later frame at the earliest.
        if (!running.Runs() || running.lastStepFrame == Time::Frame() || !CanStep(*running.owner)) continue;
        try {
            // A wait condition runs outside the guard in Step. If it throws a standard exception,
            // that routine ends and the others go on.
            if (WaitIsOver(running)) Step(running);
        } catch (const std::exception& error) {
            Log::Error(error.what());
            running.Stop();
        }
    }
}

void Scheduler::RunEndOfFrameRoutines() {
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        RunningRoutine& running = *routines[i];
        // The frame of the last step does not matter here: a routine that came to this wait during
        // the current frame goes on in the same frame.
        if (running.Runs() && running.routine.Waiting().kind == Wait::Kind::EndOfFrame && CanStep(*running.owner)) {
            Step(running);
        }
    }
}

void Scheduler::Sweep() {
    std::erase_if(routines, [](const auto& running) { return !running->Runs(); });
}

bool Scheduler::WaitIsOver(const RunningRoutine& running) {
    const Wait& wait = running.routine.Waiting();
    switch (wait.kind) {
        case Wait::Kind::Frame: return true;
        case Wait::Kind::GameTime: return Time::Now() + kTolerance >= wait.until;
        case Wait::Kind::RealTime: return Time::RealNow() + kTolerance >= wait.until;
        case Wait::Kind::Condition: return wait.condition();
        // RunRoutines must pass these over; RunEndOfFrameRoutines picks them up by their kind.
        case Wait::Kind::EndOfFrame: break;
    }
    return false;
}

void Scheduler::Step(RunningRoutine& running) {
    running.lastStepFrame = Time::Frame();
    Log::Guarded([&] { running.routine.Resume(); });
    if (running.routine.Done()) running.Stop();
}
