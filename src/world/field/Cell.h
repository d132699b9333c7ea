#pragma once

#include <memory>
#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"
#include "world/records/BeeKinds.h"
#include "world/records/CellInfo.h"

class BeeStats;
class Label;
class MeshRenderer;
class ParticleSystem;
class PickFlowerColor;
struct Mesh;

/// One hexagon of the field: its saved record, the state machine that shows what stands on it, and what a bee's
/// contact does in each state. The source is split by duty, as the comments below say.
class Cell final : public Component {
public:
    using CellInfo = ::CellInfo;
    using CellState = ::CellState;
    using EggRare = ::EggRare;

    /// Seconds of contact that open a cell or an egg when there is honey enough.
    static constexpr float TimeToCapture = 2;
    static constexpr int kTopLevel = 21;
    /// Game seconds from the last pick to the refill; the lowest levels take half of it.
    static constexpr float FlowerRespawnTime = 25, CrystalRespawnTime = 25;

    /// A closed cell has been paid for, or an egg was opened for an advertisement.
    static inline Event<> OnCellOpened;
    /// The player's bee has emptied a flower.
    static inline Event<> OnFlowerPicked;
    /// While set, flowers grow golden.
    static inline bool SpawnGolden = false;

    // Cell.cpp: the state machine.

    CellState CurrentCellState() const { return CurrentCellInfo.CurrentCellState; }
    /// Shows and sets up the state, also when it is the present one. Closed is reached only from NotDiscovered.
    void SetCurrentCellState(CellState value);
    int CellRow() const { return CurrentCellInfo.CellRow; }
    /// Also sets the level.
    void SetCellRow(int value);
    /// The record with the present health, pollen and egg health.
    CellInfo Snapshot() const;
    /// One frame of contact with a bee that has this cell as its target.
    void Interact(BeeStats& bee);

    // CellOpening.cpp: paying for a closed cell, what it becomes, and the fences.

    float Health() const { return health; }
    void SetHealth(float value);
    void DefineCell();

    // CellFlower.cpp: flowers and crystals.

    float Pollen() const { return pollen; }
    void SetPollen(float value);
    float Crystal() const { return crystal; }
    void SetCrystal(float value);
    void ResetFlower();
    void ResetCrystal();

    // CellEgg.cpp: eggs and the end egg.

    float EggHealth() const { return eggHealth; }
    void SetEggHealth(float value);
    /// Sets the egg health even in a loaded cell's first second, and leaves its maximum alone.
    void SetEggHealthCustom(float value);
    /// An egg of that rarity which may come back.
    void SettupSpecificEgg(EggRare eggRare);
    /// An egg that is sure to hatch `beeRareType`.
    void SettupSpecificEgg(EggRare eggRare, BeeRareType beeRareType);
    void PickEggRareType();
    void EggOpenBehavior(bool withAd);
    void SpawnEggAgain(EggRare rareType);
    void DestroyEgg();
    void SendPrizeCell() const;
    void NextLevel();

    /// Shows the egg's advertisement button for a moment; asked again and again while the bee is near.
    void EggSuggestToWatchAd();
    void EggSuggestClose();
    void EggWatchAdPressed();
    void OnAdFinished(bool bSuccess);
    void EggWatchAdAllowed();

    // CellOffers.cpp: offer markers, chests and the locked second base.

    /// Offers this cell's chest from afar.
    void ChestAdShow();
    // The answers of the reward panels.
    void ChestApplied();
    void ChestDenied();
    void UnlockedPortableBeeApplied();
    /// A chest needs nothing done when its time has come.
    void ChestReady() {}

    // CellEffects.cpp: coming and going, and the designer's tools.

    static void AppearAnim(Transform* t);
    void DisappearAnimation(Transform& tr);
    void DebugSettupCurrentCell(CellState cellState);
    EggRare pickEggRareType() const { return EggRareType; }
    void SetPickEggRareType(EggRare value);
    Offer openCellForOffer() const { return CurrentCellInfo.onlyForOffer; }
    void SetOpenCellForOffer(Offer value);
    void SaveCustomLevel();

    CellInfo CurrentCellInfo{EggRare::NotSetted};
    /// The cell was rebuilt from a save.
    bool loadInit = false;
    /// Set for a loaded cell's first second, so that entering its state keeps the saved health and egg health.
    bool SkipInitValues = false;
    /// The highest amounts seen. The two of health set how fast honey is spent.
    float MaxHealth = 0, MaxEggHealth = 0, MaxPollen = 0, MaxCrystal = 0;
    EggRare EggRareType = EggRare::Uncommon;
    /// The chances of the last rarity roll.
    std::vector<float> DebugChances;

    // Set by the cell's template.
    Ref<MeshRenderer> HexMeshFilter;
    /// Plain, undiscovered, closed.
    std::vector<std::shared_ptr<const Mesh>> Meshes;
    Ref<Label> healthText, EndEggHealthText;
    Ref<SceneObject> ClosedNavMeshObstGO;
    Ref<SceneObject> OfferGoldenFlower, OfferHoneyX3, OfferSuperBee, Chest;
    Ref<SceneObject> Flower, FlowerStand, CrystalGO;
    Ref<SceneObject> PortableBeeBase, UnactivePortableBeeBase;
    Ref<SceneObject> Portal, TransparentEndEgg;
    Ref<SceneObject> FenceFL, FenceFR, FenceL, FenceR, FenceBL, FenceBR;
    Template Egg, RandomProp;
    Ref<ParticleSystem> flowerParticleSystem, crystalParticleSystem, EggOpenEffect;
    /// The model's scale at level 0 and at the top level.
    float MinFlowerScale = 0.5f, MaxFlowerScale = 2;
    float MinCrystalScale = 0.5f, MaxCrystalScale = 2;

private:
    /// How often an egg of a low rarity comes back.
    static constexpr int kEggReturns = 2;

    struct Crop;
    enum class Payment { Continues, RanOut };

    void OnStart() override;
    void OnUpdate() override;

    void Init();
    void HideEverything();
    void Enter(CellState state);
    void SettupClosed();
    void ShowEndEggAhead();
    static void Reveal(SceneObject& object);
    void WhitenLabels();
    void BeeBaseAnalyticsEvent(const std::string& state) const;

    void ClosedInteracted(BeeStats& bee);
    Payment SpendHoney(const BeeStats& bee, float rest, float full, void (Cell::*setRest)(float));
    static std::string PriceText(float honey);
    void ApplyDesignedRecord(CellInfo designed);
    bool ApplyRowRules();
    void RollState();
    Routine SetFenceNextFrame();
    void SetFence();
    static void CloseFence(Ref<SceneObject>& fence, const Cell* cell);

    Crop Flowers();
    Crop Crystals();
    void SetAmount(const Crop& crop, float value);
    void RestartRefill(const Crop& crop);
    Routine RefillAfter(float seconds, void (Cell::*reset)());
    void JoinFlowerCells();
    int RollCropLevel() const;
    void FlowerInteracted(BeeStats& bee);
    void CrystalInteracted(BeeStats& bee);
    void PlayPickFeedback();

    void SpawnEgg();
    void SettupEgg();
    void SettupEndEgg();
    void PlaceSpecificEgg(EggRare eggRare);
    void InitEggSkin();
    Routine InitEggSkinAfter(Wait wait);
    float BalanceEggHealth() const;
    void EggInteracted(BeeStats& bee);
    void EndEggInteracted(BeeStats& bee);
    void PlayOpening();
    void GiveSurprise();
    Routine RespawnEgg();
    void BringEggBack();
    Routine SuggestAd();
    void EndAdSuggestion();

    void OfferInteracted(Offer offer);
    void SettupChest();
    void ChestInteracted();
    void OpenChestPanel();
    void UnlockedPortableBeeBaseInteracted();

    float health = 100;
    /// Game seconds for which the labels keep the colour of a contact.
    float wasInteraced = 0;
    Ref<SceneObject> currentRandomProp;

    float pollen = 0, crystal = 0;
    int currentFlowerLevel = 0, currentCrystalLevel = 0;
    /// Game seconds until the next pick.
    float PickUpCooldown = 1, PickUpCrystalCooldown = 1;
    RoutineHandle FlowerRespawnCT, CrystalRespawnCT;
    Ref<PickFlowerColor> pickFlowerColor;

    float eggHealth = 0;
    BeeRareType sureOpenThisBee = BeeRareType::none;
    Ref<SceneObject> currentSpawnedEgg, eggSuggestToWatchAd;
    RoutineHandle EggSuggestToWatchAdCt;

    /// A panel was opened from this cell, and may not open again yet.
    bool offerInteracted = false, portableBeeBaseInteracted = false;
    float chestHoneyAdd = 0;

    RoutineHandle DisappearAnimationCT;
};
