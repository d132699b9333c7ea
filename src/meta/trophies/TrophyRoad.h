#pragma once

#include <memory>

#include "meta/trophies/TrophyRoadConfig.h"
#include "platform/core/Event.h"

namespace Tolvex {

using TrophyRoadConfigPtr = std::shared_ptr<const TrophyRoadConfig>;

/// A trophy count on a road of levels, each of which leaves a reward to be claimed. It saves itself after every
/// change of the count and every claim. `TrophyRoadStatics::Load` makes one.
class TrophyRoad {
public:
    /// The level, and the levels gained.
    using OnTrophyRoadLevel = Event<int, int>;

    void Init(TrophyRoadConfigPtr config);
    // These two answer the levels gained.
    int UpdateProgress(int delta);
    int SetProgress(int trophies);

    /// An empty record stands for a level without a reward.
    ItemList GetUnclaimedRewards() const;
    const Item* GetRewardItem(int levelIndex) const;
    /// The caller grants the reward. A level without one is struck off all the same, and answers false.
    bool ClaimReward(int levelIndex, std::optional<Item>& reward);

    void Save() const;

    OnTrophyRoadLevel EventOnTrophyRoadLevel;
    int CurrentLevel = 0;
    /// y is the trophy count; x and z are what this level and the next one need.
    glm::ivec3 CurrentProgress{0};
    /// Levels, ascending.
    std::vector<int> UnclaimedReward;
    TrophyRoadConfigPtr MyConfig;

private:
    int OnProgressChange();
    int MoveToLevel(int level);
};
BOOST_DESCRIBE_STRUCT(TrophyRoad, (), (CurrentLevel, CurrentProgress, UnclaimedReward))

namespace TrophyRoadStatics {

/// The saved road, or a new one in place of none or a senseless one. Null, and an error, without a configuration.
std::shared_ptr<TrophyRoad> Load(TrophyRoadConfigPtr config);
std::shared_ptr<TrophyRoad> New(TrophyRoadConfigPtr config);
bool IsValid(const TrophyRoad* road);
/// How far the count is through its level: 0 at its start and 1 at the next; not held within those.
float NormalizedProgress(glm::ivec3 progress);

}  // namespace TrophyRoadStatics
}  // namespace Tolvex
