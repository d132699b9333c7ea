#pragma once

#include <memory>
#include <optional>

#include <boost/describe.hpp>

#include "framework/core/Item.h"

namespace Tolvex {

/// One daily task, or the prototype of one. In a prototype, `Amount` and `MaxAmount` of the two items are the lower
/// and the excluded upper end of a roll.
struct FTask {
    /// Only a prototype is `DISABLED`; `IDLE` is there for trackers and counts as `NEW`.
    enum class EState { DISABLED, NEW, IDLE, COMPLETE, REWARD_CLAIMED };
    BOOST_DESCRIBE_NESTED_ENUM(EState, DISABLED, NEW, IDLE, COMPLETE, REWARD_CLAIMED)
    enum class EDifficulty { EASY, MEDIUM, HARD, VERY_HARD };
    BOOST_DESCRIBE_NESTED_ENUM(EDifficulty, EASY, MEDIUM, HARD, VERY_HARD)

    bool Valid() const { return !UID.empty() && Progress; }
    bool IsUnderWay() const { return State == EState::NEW || State == EState::IDLE; }
    std::string ToString() const { return UID + " #" + std::to_string(Index); }

    /// Names the task within its set; not always its place in the list.
    int Index = 0;
    std::string UID;
    /// Tells the game's factory which tracker to make.
    std::string ImplUID;
    EState State = EState::DISABLED;
    EDifficulty Difficulty = EDifficulty::EASY;
    /// `Amount` so far, of `MaxAmount`.
    std::optional<Item> Progress;
    Item Reward;
};
BOOST_DESCRIBE_STRUCT(FTask, (), (Index, UID, ImplUID, State, Difficulty, Progress, Reward))

/// The set and a task's tracker share one record.
using TaskPtr = std::shared_ptr<FTask>;
using TaskList = std::vector<TaskPtr>;

}  // namespace Tolvex
