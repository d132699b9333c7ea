#pragma once

#include "meta/progress/AProgress.h"
#include "meta/tasks/FTask.h"
#include "platform/core/DateTime.h"

namespace Tolvex {

/// The player's tasks for one day.
struct FUserTasks {
    /// By `FTask::Index`; null when there is none.
    TaskPtr Get(int index) const;
    bool ReplaceTask(int index, TaskPtr task);
    /// It has tasks, all of them whole, and its UTC day is not over.
    bool Valid() const;

    /// A place is null when its task could not be replaced.
    TaskList Data;
    /// In UTC.
    DateTime Created;
    /// Saves itself, under its own keys.
    std::unique_ptr<AProgress> RewardRoad;
};
BOOST_DESCRIBE_STRUCT(FUserTasks, (), (Data, Created))

}  // namespace Tolvex
