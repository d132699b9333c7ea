#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/core/AManager.h"
#include "world/records/GameplayStats.h"

/// What the roster's team enchantments do for every bot.
struct TeamBeeDataParameters {
    float TeamSpeedModifier = 1;
    float TeamConversionHoneyModifier = 1;
};

/// Holds the player's progress for the life of the level scene, and keeps the roster in order.
class SingletoneMain final : public Tolvex::AManager<SingletoneMain> {
public:
    using GameplayStats = ::GameplayStats;
    using TutorialStatus = ::TutorialStatus;

    static constexpr int kLevelScene = 1;

    /// Short for `I().CurrentStats`.
    static GameplayStats& Stats() { return I().CurrentStats; }

    /// An empty `BeeID` is generated.
    void AddNewBee(const BeeDataPtr& bee, std::string BeeID = {});
    /// `wanted`, with a suffix if a bee of this level has had it already.
    std::string UnusedBeeId(const std::string& wanted) const;
    bool HasThisBee(std::string_view beeId) const;
    /// Takes a bee out of the roster and the scene. The caller sorts the roster afterwards.
    void DestroyBee(BeeDataPtr bee);
    /// Puts `newData` in the place of `OldData`, which is kept for an undo if it had an enchantment.
    void ChangeBeeStats(BeeDataPtr OldData, const BeeDataPtr& newData);

    bool IsCacheContainingEnchantmentForBee(const std::string& beeId) const;
    /// Undoes the bee's last enchantment and answers its earlier record; null when there is nothing to undo.
    BeeDataPtr RestoreFromCache(std::string beeId);
    /// Renames the bees and forgets every undo.
    void InitializeEnchantmentCache(const std::vector<BeeDataPtr>& beeDatas);

    /// Sorts the roster and works out the team multipliers anew.
    void ScrambleBee();
    void UpdateTeamMultipliers();
    void ConventOldSavesBee();

    /// The honey that a chest holds now.
    float ReturnChestCost() const;
    void UpdateValues();
    /// Loads the level scene again for a world that has already been saved.
    void LoadWorld(int world);
    /// For debugging: destroys the scene bee at that index.
    void TestDestroy(int id);

    GameplayStats CurrentStats;
    Event<> BeeChanged;
    ::TeamBeeDataParameters TeamBeeDataParameters;

private:
    void Init() override;
    void OnStart() override;

    void CheckForThreeCommonBees();
    void CheckBeeLevel();

    /// By bee identifier: the records that enchantments replaced, the latest last.
    std::map<std::string, std::vector<BeeDataPtr>> beeCacheForReturnEnchantment;
};
