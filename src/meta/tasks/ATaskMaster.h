#pragma once

#include "framework/core/AManager.h"
#include "meta/tasks/ATaskImplementation.h"
#include "meta/tasks/FUserTasks.h"
#include "meta/tasks/TaskConfigSO.h"

namespace Tolvex {

/// The player's daily tasks, and the reward road that their rewards climb. The game grants what is claimed. The set
/// is saved by a claim, a replacement and `Save`, never by progress alone.
class ATaskMaster : public AManager<ATaskMaster> {
public:
    virtual std::string SaveKey() const { return "TaskMasterSaveKey"; }

    /// Once, after `AllTasks` is set: loads today's tasks or rolls new ones, and starts their trackers.
    virtual void BeginPlay(std::shared_ptr<TaskImplementationFactory> factory);
    /// Rolls another task of the same difficulty; null when that fails.
    virtual TaskPtr ReplaceTask(int index);
    /// The task's own reward record; null unless the task was complete.
    virtual std::shared_ptr<Item> ClaimReward(int taskIndex);
    virtual void Save();

    /// Marks the road as claimed up to that level. True when that finished the road, which then starts again.
    bool ClaimRewardRoad(int index);
    /// Null when nothing is stored.
    static std::shared_ptr<FUserTasks> Load(const std::string& saveKey);

    ATaskImplementation::OnTaskProgressChange EventTaskProgress;
    TaskConfigSO AllTasks;
    std::vector<std::shared_ptr<ATaskImplementation>> ActiveTasks;
    std::shared_ptr<FUserTasks> SaveData;

protected:
    void OnDestroy() override { EndAllImplementations(); }

    void InitRewardRoad();
    void InitImplementation(const TaskPtr& task);

    std::shared_ptr<TaskImplementationFactory> Factory;

private:
    void RemoveImplementation(const FTask& task);
    void EndImplementation(ATaskImplementation& tracker);
    void EndAllImplementations();
};

}  // namespace Tolvex
