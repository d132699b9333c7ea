#pragma once

#include <string>
#include <vector>

#include "framework/core/AManager.h"
#include "platform/scene/Template.h"
#include "world/records/BeeData.h"
#include "world/records/CellInfo.h"

class AgentMover;
class AppearMenuGroup;
class BeeBase;
class BeeStats;
class BillBoardMoneyManager;
class Cell;
class EnchantTutorial;
class Field;
class GameUI;
class Label;
class MergeTutorial;
class RateUs;
class Toggle;
class Tutorial;
namespace Tolvex {
class UILoaderBetween;
}

/// Drives one world, from its start to the loading of the next. It must come to life after every other manager of
/// the level scene, because starting the world reaches them all.
class GameMode final : public Tolvex::AManager<GameMode> {
public:
    /// Of the roster, only this many first places can be carried into the next world.
    static constexpr int kCarriedPlaces = 9;
    /// Game seconds from one chest to the next.
    static constexpr float kChestInterval = 20;

    // The game's only pause. Screens that freeze the game animate on real time.
    static void FreezeGame();
    static void ResumeGame();

    /// An amount as the player reads it: "999", "1.23 K", "2.5 M", "3 B".
    static std::string ConventToProperString(float number);

    /// Switches between the two cameras and saves the choice.
    void ThirdPerson();
    void ThirdPerson(const Toggle& toggle);
    void SaveThirdPerson();
    void PlayerEnable(bool enable);

    BeeStats& AddBeOnScene(Vec3 position);
    /// Gives a bee of the roster its scene object.
    void AddBeeBot(BeeDataPtr beeData, int index);
    /// Spawns a merged or upgraded bee at the hive, adds it to the roster and saves.
    BeeDataPtr AddCraftBot(BeeRareType rareType);
    /// 7, one beyond the highest rarity, grants the super bee; any other is a rarity for `AddCraftBot`.
    void AddCraftBotById(int id);
    void AddBeeBotFromEgg(EggRare rareType, Vec3 position, const CellInfo& info);
    /// The scene bee that holds this very record; null when there is none.
    BeeStats* FindSceneBee(const BeeDataPtr& record) const;

    /// The player's bee has entered the portal.
    void GameEnd();
    bool PortalEntered() const { return portalEntered; }
    void EndWinPanelAppear();
    /// The end panel's continue action. The world changes once, however often this is asked for. A player who has not
    /// been asked for a rating is asked first.
    void LoadNextLevel();
    /// The question is put once for each installation.
    static bool CanShowRateUS();
    void TryRateUs();
    /// For debugging: starts the game afresh.
    void ResetSavesTest();

    /// In spawn order.
    std::vector<Ref<BeeStats>> AllBeesScene;
    /// Game seconds since the world started.
    float GlobalTimer = 0;
    bool MergePanelOpened = false;
    /// Game seconds until the next waiting chest may appear.
    float ChestCooldown = -2;
    int ChestAvalable = 0;
    /// Every cell that is a flower or a crystal.
    std::vector<Ref<Cell>> AllFlowerCells;
    /// The end sequence has run far enough for the next world to load.
    bool GameEnded = false;

    /// Upgrades or team multipliers have changed.
    Event<> OnUpdateValues;
    Event<> OnCameraChange;

    // Set by the scene.
    Ref<GameUI> UI;
    Ref<RateUs> rateUsPanel;
    Ref<Tutorial> tutorial;
    Ref<::MergeTutorial> MergeTutorial;
    Ref<::EnchantTutorial> EnchantTutorial;
    Ref<::BillBoardMoneyManager> BillBoardMoneyManager;
    Ref<BeeBase> BeeBeeBase;
    Ref<Field> field;
    Ref<AppearMenuGroup> endPanelAppear;
    Ref<Tolvex::UILoaderBetween> LoadingScreen;
    Ref<Label> HoneyText, PollenText, World, CrystalsText;
    Ref<AgentMover> PlayerMover;
    Template beePrefab;
    Template beeParticlePrefab;
    Vec3 beeSpawnPointOffset{0, 0, 4};

private:
    void Init() override;
    void OnStart() override;
    void OnUpdate() override;

    Routine HideLoadingScreenSoon();
    void AdvanceChestTimer();
    void SetThirdPerson(bool thirdPerson);
    Vec3 SpawnPoint() const;
    BeeDataPtr SpawnNewBee(BeeRareType rarity, Vec3 position, Vec3 effectPosition);

    void WaitAndDissapearPlayer();
    void WaitAndLoadNextLevel();
    void LoadMethod();

    bool portalEntered = false;
    bool changingWorld = false;
};
