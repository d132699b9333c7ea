/*
 * Runs the day's set of tasks: it loads or rolls them, gives those under way a tracker where the
 * factory has one, and replaces or claims them by `FTask::Index`. Trackers change the same records
 * that `SaveData` holds, and their events are passed on through `EventTaskProgress`. A claimed
 * task feeds its reward amount to the reward road, which starts over once its last level is
 * claimed. `BeginPlay` must run first, as the other calls rely on `SaveData` and `Factory`.
 */
#include "meta/tasks/ATaskMaster.h"

#include <fmt/format.h>

#include "framework/core/Persistence.h"
#include "platform/core/EnumNames.h"

namespace Tolvex {
namespace {

// The last level's index is one below the count: a road of 5 levels is finished when
// `ClaimedReward` is 4.
bool RestartIfFinished(AProgress& road) {
    if (road.ClaimedReward != std::ssize(road.Config.Levels) - 1) return false;
    road.Init(0);
    road.ClaimedReward = -1;
    return true;
}

}  // namespace

void ATaskMaster::BeginPlay(std::shared_ptr<TaskImplementationFactory> factory) {
    EndAllImplementations();
    Factory = std::move(factory);
    SaveData = Load(SaveKey());
    if (!SaveData || !SaveData->Valid()) {
        // A stored set that is out of date or damaged still marks a returning player; only one
        // with nothing stored gets the first pack.
        TaskList tasks = SaveData ? AllTasks.GenerateNewTasks().value_or(TaskList()) : AllTasks.GenerateForNewUser();
        SaveData = std::make_shared<FUserTasks>(FUserTasks{std::move(tasks), DateTime::UtcNow()});
    }
    InitRewardRoad();
    // The loop runs over a copy, since a tracker that starts may replace a task in the list.
    for (const TaskPtr& task : TaskList(SaveData->Data)) InitImplementation(task);
}

void ATaskMaster::InitRewardRoad() {
    if (!SaveData) return Log::Error("Unablt to init Reward Road for tasks!");
    SaveData->RewardRoad = std::make_unique<AProgress>();
    AProgress& road = *SaveData->RewardRoad;
    road.Config = AllTasks.RewardRoadConfig;
    road.Init(0);
    road.Load();
    RestartIfFinished(road);
}

void ATaskMaster::InitImplementation(const TaskPtr& task) {
    if (!task || !task->IsUnderWay() || !Factory) return;
    const std::shared_ptr<ATaskImplementation> tracker = Factory->GetImplementation(task);
    if (!tracker) return;
    ActiveTasks.push_back(tracker);
    tracker->BeginPlay(*this);
    // Subscribed after `BeginPlay`, so progress that the tracker reports while starting is not
    // passed on.
    tracker->EventOnTaskProgressChange.Subscribe(*this,
                                                 [this](const FTask& changed) { EventTaskProgress.Raise(changed); });
}

TaskPtr ATaskMaster::ReplaceTask(int index) {
    const TaskPtr old = SaveData ? SaveData->Get(index) : nullptr;
    if (!old) return nullptr;
    RemoveImplementation(*old);
    const TaskPtr task = AllTasks.GenerateByDifficulty(old->Difficulty, index);
    // A null task is stored too, and one empty place makes `FUserTasks::Valid` fail for the whole
    // set.
    if (!SaveData->ReplaceTask(index, task)) Log::Error(fmt::format("Uanble to replace task! {0}", old->ToString()));
    InitImplementation(task);
    Save();
    return task;
}

std::shared_ptr<Item> ATaskMaster::ClaimReward(int taskIndex) {
    if (!SaveData) return nullptr;
    const TaskPtr task = SaveData->Get(taskIndex);
    if (!task) {
        Log::Error(fmt::format("Unable to claim reward on task Index: {0}", taskIndex));
        return nullptr;
    }
    if (task->State != FTask::EState::COMPLETE) {
        Log::Error(fmt::format("Unable to get reward! Wrong state: {0}", EnumName(task->State)));
        return nullptr;
    }
    task->State = FTask::EState::REWARD_CLAIMED;
    if (SaveData->RewardRoad) SaveData->RewardRoad->ReportProgress(task->Reward.Amount);
    Save();
    // The pointer shares ownership of the whole task, so the reward stays valid after the task is
    // replaced.
    return {task, &task->Reward};
}

bool ATaskMaster::ClaimRewardRoad(int index) {
    if (!SaveData || !SaveData->RewardRoad) return false;
    SaveData->RewardRoad->ClaimReward(index);
    const bool restarted = RestartIfFinished(*SaveData->RewardRoad);
    if (restarted) Log::Warning("Init new reward road!");
    return restarted;
}

void ATaskMaster::Save() {
    if (!SaveData) return;
    Persistence::SaveEncrypted(SaveKey(), SaveData);
    if (SaveData->RewardRoad) SaveData->RewardRoad->Save();
}

std::shared_ptr<FUserTasks> ATaskMaster::Load(const std::string& saveKey) {
    return Persistence::GetEncrypted<std::shared_ptr<FUserTasks>>(saveKey, nullptr);
}

void ATaskMaster::RemoveImplementation(const FTask& task) {
    const auto place = std::ranges::find_if(ActiveTasks, [&](const auto& tracker) {
        return tracker->CurrentTaskState && tracker->CurrentTaskState->Index == task.Index;
    });
    if (place == ActiveTasks.end()) {
        return Log::Error(fmt::format("Unable to remove task implementatino for: {0}", task.ToString()));
    }
    // Copied before the erase, which drops the list's own hold on the tracker and invalidates
    // `place`.
    const std::shared_ptr<ATaskImplementation> tracker = *place;
    ActiveTasks.erase(place);
    EndImplementation(*tracker);
    // It may be in the middle of the very report that led here, so it lives on until the frame loop comes round.
    CallAfter(0, [tracker] {});
}

void ATaskMaster::EndImplementation(ATaskImplementation& tracker) {
    tracker.EndPlay();
    tracker.EventOnTaskProgressChange.Unsubscribe(*this);
}

void ATaskMaster::EndAllImplementations() {
    // The list is emptied first, so an `EndPlay` that comes back to the master does not disturb
    // the loop.
    for (const auto& tracker : std::exchange(ActiveTasks, {})) EndImplementation(*tracker);
}

}  // namespace Tolvex
