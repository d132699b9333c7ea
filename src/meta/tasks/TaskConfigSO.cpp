/*
 * Turns configured prototypes into tasks with rolled targets and rewards. `OnLoaded` has to run
 * before a task is generated, as it fills the table for lookups by UID and the list for random
 * draws. The generators all end in `GenerateNewFromProto`, which works on a copy and leaves the
 * prototype's ranges intact.
 */
#include "meta/tasks/TaskConfigSO.h"

#include "framework/core/ExtensionMethods.h"
#include "framework/core/Saturate.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace Tolvex {
namespace {

// With a range of 10 to 21 and a multiplier of 1.5, a roll of 12 gives 18. The floor of 1 keeps a
// small multiplier from making a target of 0, which would be met without any progress.
int RollAmount(const Item& range, float multiplier) {
    return std::max(1, Saturate::Round(multiplier * static_cast<float>(Random::Range(range.Amount, range.MaxAmount))));
}

}  // namespace

void TaskConfigSO::OnLoaded() {
    if (AllTasks.empty()) return Log::Error("Tasks config is empty!");
    DataTable.clear();
    AvailableTasks.clear();
    for (const std::optional<FTask>& task : AllTasks) {
        if (!task) continue;
        if (!DataTable.try_emplace(task->UID, *task).second) Log::Error("Duplicated Tasks! " + task->UID);
        // A disabled prototype can still be had by its UID, but is not drawn at random.
        if (task->State != FTask::EState::DISABLED) AvailableTasks.push_back(*task);
    }
}

TaskList TaskConfigSO::GenerateForNewUser() const {
    TaskList tasks;
    // The index moves on even when a task fails, so a failure of the second of three leaves tasks
    // 0 and 2.
    for (int index = 0; const std::string& uid : FirstTasksPack) {
        if (TaskPtr task = GenerateByDifficulty(uid, FTask::EDifficulty::EASY, index++)) tasks.push_back(task);
    }
    return tasks;
}

std::optional<TaskList> TaskConfigSO::GenerateNewTasks() const {
    if (TasksDifficultiesBlueprint.empty()) {
        Log::Error("Unable to generate new tasks!");
        return std::nullopt;
    }
    TaskList tasks;
    for (int index = 0; const FTask::EDifficulty difficulty : TasksDifficultiesBlueprint) {
        if (TaskPtr task = GenerateByDifficulty(difficulty, index++)) tasks.push_back(task);
    }
    return tasks;
}

TaskPtr TaskConfigSO::GenerateByDifficulty(FTask::EDifficulty difficulty, int index) const {
    const int drawn = Random::Range(0, static_cast<int>(AvailableTasks.size()));
    return GenerateNewFromProto(FindByIndex(AvailableTasks, drawn), difficulty, index);
}

TaskPtr TaskConfigSO::GenerateByDifficulty(std::string_view uid, FTask::EDifficulty difficulty, int index) const {
    const FTask* prototype = Get(uid);
    return prototype ? GenerateNewFromProto(prototype, difficulty, index) : GenerateByDifficulty(difficulty, index);
}

TaskPtr TaskConfigSO::GenerateNewFromProto(const FTask* prototype, FTask::EDifficulty difficulty, int index) const {
    if (!prototype) {
        Log::Error("Unable to generate task!");
        return nullptr;
    }
    const Vec2 multiplier = ExtensionMethods::GetSafe(DifficultyMultipliers, static_cast<int>(difficulty));
    const auto task = std::make_shared<FTask>(*prototype);
    task->Progress = prototype->Progress.value_or(Item());
    // `Amount` is still the lower end of the range here, so the target must be rolled before the
    // next line clears it.
    task->Progress->MaxAmount = RollAmount(*task->Progress, multiplier.x);
    task->Progress->Amount = 0;
    task->Reward.Amount = task->Reward.MaxAmount = RollAmount(prototype->Reward, multiplier.y);
    task->State = FTask::EState::NEW;
    task->Difficulty = difficulty;
    task->Index = index;
    return task;
}

}  // namespace Tolvex
