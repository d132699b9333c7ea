#pragma once

#include "meta/Lookup.h"
#include "meta/progress/ProgressConfigSO.h"
#include "meta/tasks/FTask.h"
#include "platform/core/Math.h"

namespace Tolvex {

/// The prototypes that daily tasks are rolled from, read with `LoadConfig`.
class TaskConfigSO {
public:
    /// Sorts the prototypes into the table and the list of those that may be drawn.
    void OnLoaded();
    const FTask* Get(std::string_view uid) const { return FindByKey(DataTable, uid); }

    TaskList GenerateForNewUser() const;
    /// None, and an error, without a blueprint.
    std::optional<TaskList> GenerateNewTasks() const;
    /// From a prototype drawn at random; null, and an error, when there is none to draw.
    TaskPtr GenerateByDifficulty(FTask::EDifficulty difficulty, int index) const;
    /// From that prototype, or else from a random one.
    TaskPtr GenerateByDifficulty(std::string_view uid, FTask::EDifficulty difficulty, int index) const;

    std::vector<std::optional<FTask>> AllTasks;
    ProgressConfigSO RewardRoadConfig;
    /// By difficulty: x scales the target, y the reward.
    std::vector<Vec2> DifficultyMultipliers;
    /// A returning player gets one task for each entry.
    std::vector<FTask::EDifficulty> TasksDifficultiesBlueprint;
    /// The prototypes of a new player's tasks.
    std::vector<std::string> FirstTasksPack;

private:
    TaskPtr GenerateNewFromProto(const FTask* prototype, FTask::EDifficulty difficulty, int index) const;

    std::vector<FTask> AvailableTasks;
    ByName<FTask> DataTable;
};
BOOST_DESCRIBE_STRUCT(TaskConfigSO, (),
                      (AllTasks, RewardRoadConfig, DifficultyMultipliers, TasksDifficultiesBlueprint, FirstTasksPack))

}  // namespace Tolvex
