#pragma once

#include <vector>

#include "world/records/BeeData.h"
#include "world/records/CellInfo.h"

enum class TutorialStatus { NotActivated, Activated, Finished };
BOOST_DESCRIBE_ENUM(TutorialStatus, NotActivated, Activated, Finished)

/// The player's progress. The order of the fields is their order in the save file.
struct GameplayStats {
    static constexpr std::string_view kTypeName = "SingletoneMain+GameplayStats";

    /// Where the currencies stop growing: low enough that no sum or product of the rules reaches infinity.
    static constexpr float kLargestAmount = 1e30f;

    /// The progress of a new player.
    static GameplayStats NewGame();

    // The three currency setters also refresh their counters on screen.
    float Pollen() const { return _pollen; }
    void SetPollen(float value);
    float Honey() const { return _honey; }
    void SetHoney(float value);
    float Crystals() const { return _crystals; }
    void SetCrystals(float value);
    int World() const { return _world; }
    void SetWorld(int value) { _world = value; }

    /// Carried by the player's bee.
    float _pollen = 0;
    float _honey = 0;
    float _crystals = 0;
    int _world = 0;

    // Upgrade levels, from 1.
    int PlayerSpeed = 0;
    int HoneyConversionRate = 0;
    int WorkerSpeed = 0;
    int WorkerCapacity = 0;

    bool FirstTutorial = false;

    // Which of the first world's guaranteed eggs (Common, Legendary, Mythical) have been placed.
    bool FirstGarantyCommonEgg = false;
    bool MiddleGarantyCommonBee = false;
    bool LastGarantyCommonEgg = false;

    // The opening costs and the number of the cells opened in this world, which set what a chest holds.
    float SumCostCounter = 0;
    float OpenedCellCount = 0;

    /// The roster as older saves hold it; moved into `BeesData` on load.
    std::vector<BeeRareType> Bees;
    /// The roster, highest rarity first.
    std::vector<BeeDataPtr> BeesData;
    /// The field, a list for each row. Empty when the next level start is to generate one.
    std::vector<std::vector<CellInfo>> CurrentCellsInfoList;
    /// Eggs of rarity Legends to Enchanted that the roll has given in this world.
    int EggForSavingSpawned = 0;
    std::vector<CellInfo> CrystalCellList;

    TutorialStatus MergeTutorialStatus = TutorialStatus::NotActivated;
    TutorialStatus EnchantTutorialStatus = TutorialStatus::NotActivated;
};
BOOST_DESCRIBE_STRUCT(GameplayStats, (),
                      (_pollen, _honey, _crystals, _world, PlayerSpeed, HoneyConversionRate, WorkerSpeed,
                       WorkerCapacity, FirstTutorial, FirstGarantyCommonEgg, MiddleGarantyCommonBee,
                       LastGarantyCommonEgg, SumCostCounter, OpenedCellCount, Bees, BeesData, CurrentCellsInfoList,
                       EggForSavingSpawned, CrystalCellList, MergeTutorialStatus, EnchantTutorialStatus))

inline GameplayStats GameplayStats::NewGame() {
    return {._world = 1, .PlayerSpeed = 1, .HoneyConversionRate = 1, .WorkerSpeed = 1, .WorkerCapacity = 1};
}
