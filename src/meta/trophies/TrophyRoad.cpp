/*
 * Turns a trophy count into a level and a list of rewards to claim. A change of the count goes
 * through `OnProgressChange`, which asks the curve for the level, lets `MoveToLevel` record the
 * levels passed and the new bounds, and saves. `Load` and `New` tie a road to its configuration
 * through `Init`; without one the road neither moves nor saves.
 */
#include "meta/trophies/TrophyRoad.h"

#include "framework/core/Persistence.h"
#include "framework/core/Saturate.h"
#include "platform/core/Log.h"

namespace Tolvex {

// Levels that a loaded count already reaches are gained here, before a caller of `Load` can
// subscribe to the event.
void TrophyRoad::Init(TrophyRoadConfigPtr config) {
    MyConfig = std::move(config);
    OnProgressChange();
}

int TrophyRoad::UpdateProgress(int delta) { return SetProgress(Saturate::Add(CurrentProgress.y, delta)); }

int TrophyRoad::SetProgress(int trophies) {
    CurrentProgress.y = trophies;
    return OnProgressChange();
}

int TrophyRoad::OnProgressChange() {
    if (!MyConfig) return 0;
    const float root = MyConfig->Requirements.GetPositiveRootFor(static_cast<float>(CurrentProgress.y));
    // A count below the next level's need leaves the level alone, even after a loss of trophies.
    // With A = 10 and B = C = 0, a count of 45 has the root 2.12, which takes level 0 to level 2.
    // The root is NaN when the curve never has that value.
    const bool moves = CurrentProgress.y >= CurrentProgress.z && std::isfinite(root) && root >= 0;
    const int deltaLevel = moves ? MoveToLevel(Saturate::Round(std::floor(root))) : 0;
    Save();
    return deltaLevel;
}

int TrophyRoad::MoveToLevel(int level) {
    const int deltaLevel = Saturate::Subtract(level, CurrentLevel);
    // Going from level 2 to 5 leaves 3, 4 and 5 to claim; a level already waiting is cut back to
    // one entry below.
    for (int passed = CurrentLevel; passed < level; ++passed) UnclaimedReward.push_back(passed + 1);
    std::ranges::sort(UnclaimedReward);
    UnclaimedReward.erase(std::unique(UnclaimedReward.begin(), UnclaimedReward.end()), UnclaimedReward.end());

    CurrentLevel = level;
    std::tie(CurrentProgress.x, CurrentProgress.z) = MyConfig->GetLevelBounds(level);
    // The bounds are set before this and the save comes after it, so listeners see the new state
    // and what they change is saved.
    EventOnTrophyRoadLevel.Raise(CurrentLevel, deltaLevel);
    return deltaLevel;
}

ItemList TrophyRoad::GetUnclaimedRewards() const {
    ItemList rewards;
    for (const int level : UnclaimedReward) rewards.push_back(Item::CopyOf(GetRewardItem(level)));
    return rewards;
}

const Item* TrophyRoad::GetRewardItem(int levelIndex) const {
    return MyConfig ? MyConfig->GetRewardForLevel(levelIndex) : nullptr;
}

bool TrophyRoad::ClaimReward(int levelIndex, std::optional<Item>& reward) {
    reward.reset();
    // Striking the level off first makes a second claim answer false.
    if (std::erase(UnclaimedReward, levelIndex) == 0) return false;
    const Item* configured = GetRewardItem(levelIndex);
    if (!configured) return false;
    reward = *configured;
    Save();
    return true;
}

void TrophyRoad::Save() const {
    if (MyConfig) Persistence::SaveEncrypted(MyConfig->SaveKey, *this);
}

namespace TrophyRoadStatics {

std::shared_ptr<TrophyRoad> Load(TrophyRoadConfigPtr config) {
    if (!config) {
        Log::Error("Something went wrong!");
        return nullptr;
    }
    const auto road = Persistence::GetEncrypted<std::shared_ptr<TrophyRoad>>(config->SaveKey, nullptr);
    if (!IsValid(road.get())) return New(std::move(config));
    road->Init(std::move(config));
    return road;
}

std::shared_ptr<TrophyRoad> New(TrophyRoadConfigPtr config) {
    if (!config) {
        Log::Error("Unable to init Trophy road! Please fix it!");
        return nullptr;
    }
    const auto road = std::make_shared<TrophyRoad>();
    road->CurrentProgress = config->GetLevelBoundsVec3(0);
    road->CurrentProgress.y = 0;
    road->Init(std::move(config));
    return road;
}

bool IsValid(const TrophyRoad* road) {
    return road && road->CurrentLevel >= 0 && road->CurrentProgress.x >= 0 && road->CurrentProgress.z >= 0;
}

float NormalizedProgress(glm::ivec3 progress) {
    // 64 bits keep the differences from overflowing. A progress of (40, 45, 90) gives 5 / 50 =
    // 0.1.
    const std::int64_t start = progress.x;
    return progress.z == start ? 0 : static_cast<float>(progress.y - start) / static_cast<float>(progress.z - start);
}

}  // namespace TrophyRoadStatics
}  // namespace Tolvex
