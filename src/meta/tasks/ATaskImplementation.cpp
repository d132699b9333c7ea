/*
 * Counts progress on one shared task record. `UpdateProgress` passes a change on only while the
 * task is under way or complete, and `IdleStateProgress` changes the record first and then tells
 * the listeners.
 */
#include "meta/tasks/ATaskImplementation.h"

#include "framework/core/Saturate.h"
#include "meta/tasks/ATaskMaster.h"

namespace Tolvex {

void ATaskImplementation::BeginPlay(ATaskMaster& master) {
    MyMaster = master;
    ToggleSubscrptionToEvents(true);
}

void ATaskImplementation::UpdateProgress(int delta) {
    const FTask* task = CurrentTaskState.get();
    if (task && (task->IsUnderWay() || task->State == FTask::EState::COMPLETE)) IdleStateProgress(delta);
}

void ATaskImplementation::IdleStateProgress(int delta) {
    if (delta < 0) Log::Error("Negative progress? Is it right?");
    // This copy keeps the record alive even if a listener replaces `CurrentTaskState` during the
    // event.
    const TaskPtr task = CurrentTaskState;
    if (!task || !task->Progress) return;
    task->Progress->Amount = Saturate::Add(task->Progress->Amount, delta);
    if (task->Progress->Amount >= task->Progress->MaxAmount) task->State = FTask::EState::COMPLETE;
    EventOnTaskProgressChange.Raise(*task);
}

}  // namespace Tolvex
