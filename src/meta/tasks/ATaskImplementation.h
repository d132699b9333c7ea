#pragma once

#include "meta/tasks/FTask.h"
#include "platform/core/Event.h"

namespace Tolvex {

class ATaskMaster;

/// The base of a game's task trackers: one listens to the game and counts towards its task. The master owns it, and
/// it can own subscriptions, which then end with it.
class ATaskImplementation : public Object {
public:
    using OnTaskProgressChange = Event<const FTask&>;

    explicit ATaskImplementation(TaskPtr task) : CurrentTaskState(std::move(task)) {}

    virtual void BeginPlay(ATaskMaster& master);
    virtual void EndPlay() { ToggleSubscrptionToEvents(false); }

    OnTaskProgressChange EventOnTaskProgressChange;
    TaskPtr CurrentTaskState;
    Ref<ATaskMaster> MyMaster;

protected:
    /// Counts until the reward is claimed. Nothing is saved here.
    virtual void UpdateProgress(int delta);
    virtual void ToggleSubscrptionToEvents(bool /*bSubscribe*/) {}

    /// Adds to the progress whatever the task's state, and completes the task at its target.
    void IdleStateProgress(int delta);
};

/// A game derives from it to give each task its tracker, by `FTask::ImplUID`.
class TaskImplementationFactory {
public:
    virtual ~TaskImplementationFactory() = default;

    /// Null leaves the task untracked.
    virtual std::unique_ptr<ATaskImplementation> GetImplementation(TaskPtr /*initialState*/) { return nullptr; }
};

}  // namespace Tolvex
