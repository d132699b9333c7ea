#include "world/field/Cell.h"

#include "platform/core/Random.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/Label.h"
#include "world/audio/SoundManager.h"
#include "world/audio/Vibration.h"
#include "world/bees/BeeStats.h"
#include "world/field/AppearTween.h"
#include "world/field/JellyBumpReceiver.h"
#include "world/field/PickFlowerColor.h"
#include "world/labels/BillBoardMoneyManager.h"
#include "world/level/GameMode.h"
#include "world/state/SingletoneBalanceSheet.h"

namespace {

constexpr float kPickInterval = 0.4f;
constexpr float kFullCrystal = 350;
/// A crop's level lies up to this far below its cell's.
constexpr int kLevelSpread = 5;
/// Below this share of its full amount, a crop is not worth showing.
constexpr float kTooLittleToShow = 0.05f;
constexpr float kEmptyScale = 0.7f;

/// One pick takes the full amount divided by this.
float PickDivisor(int level) { return level <= 5 ? 1.9f : level <= 10 ? 2.9f : 3.9f; }

}  // namespace

/// The fields of the cell's flower or of its crystal, which grow, shrink and refill by the same rules.
struct Cell::Crop {
    CellState state;
    float& amount;
    float& full;
    int level;
    float minScale, maxScale;
    Transform& model;
    RoutineHandle& refill;
    float refillSeconds;
    void (Cell::*reset)();
};

Cell::Crop Cell::Flowers() {
    return {
        CellState::Flower,      pollen,          MaxPollen,         currentFlowerLevel, MinFlowerScale, MaxFlowerScale,
        Flower->GetTransform(), FlowerRespawnCT, FlowerRespawnTime, &Cell::ResetFlower};
}

Cell::Crop Cell::Crystals() {
    return {CellState::Crystal,        crystal,          MaxCrystal,
            currentCrystalLevel,       MinCrystalScale,  MaxCrystalScale,
            CrystalGO->GetTransform(), CrystalRespawnCT, CrystalRespawnTime,
            &Cell::ResetCrystal};
}

void Cell::SetPollen(float value) { SetAmount(Flowers(), value); }

void Cell::SetCrystal(float value) { SetAmount(Crystals(), value); }

void Cell::SetAmount(const Crop& crop, float value) {
    crop.amount = std::max(value, 0.0f);
    crop.full = std::max(crop.full, value);
    if (value <= 0 || value < crop.full) RestartRefill(crop);
    healthText->SetText("");
    if (value < 0) WhitenLabels();

    const float share = crop.full > 0 ? crop.amount / crop.full : 0;
    const float levelScale = Lerp(crop.minScale, crop.maxScale, static_cast<float>(crop.level) / kTopLevel);
    crop.model.SetLocalScale(share < kTooLittleToShow ? 0 : levelScale * Lerp(kEmptyScale, 1.0f, share));
}

void Cell::RestartRefill(const Crop& crop) {
    // Loading hands every cell a pollen amount, but only a real crop grows back.
    if (CurrentCellState() != crop.state) return;
    constexpr int kFirstSlowLevel = 4;
    crop.refill.Stop();
    crop.refill =
        Run(RefillAfter(crop.level < kFirstSlowLevel ? crop.refillSeconds / 2 : crop.refillSeconds, crop.reset));
}

Routine Cell::RefillAfter(float seconds, void (Cell::*reset)()) {
    co_await Seconds(seconds);
    (this->*reset)();
}

void Cell::JoinFlowerCells() {
    std::vector<Ref<Cell>>& cells = GameMode::I().AllFlowerCells;
    if (std::ranges::count(cells, this, &Ref<Cell>::Get) == 0) cells.emplace_back(this);
}

int Cell::RollCropLevel() const {
    const int level = CurrentCellInfo.Level;
    return Random::Range(std::clamp(level - kLevelSpread, 1, kTopLevel), level + 1);
}

void Cell::ResetFlower() {
    FlowerRespawnCT.Stop();
    if (!pickFlowerColor) pickFlowerColor = FlowerStand->Require<PickFlowerColor>();
    currentFlowerLevel = SpawnGolden ? kTopLevel : RollCropLevel();
    pickFlowerColor->GoldenFlower = SpawnGolden;
    pickFlowerColor->SettupColor(currentFlowerLevel);
    MaxPollen = SingletoneBalanceSheet::I().GetFlowerLevel(currentFlowerLevel);
    SetPollen(MaxPollen);
    AppearAnim(pickFlowerColor->PickedFlowerChild.Get());
}

void Cell::ResetCrystal() {
    CrystalRespawnCT.Stop();
    currentCrystalLevel = RollCropLevel();
    MaxCrystal = kFullCrystal;
    // A pop that is still under way would end on the size of the crystal before.
    CrystalGO->Require<AppearTween>().Finish();
    SetCrystal(kFullCrystal);
    AppearAnim(&CrystalGO->GetTransform());
}

void Cell::FlowerInteracted(BeeStats& bee) {
    if (pollen <= 0 || PickUpCooldown > 0) return;
    const bool byPlayer = !bee.IsBot();
    PickUpCooldown = kPickInterval / bee.BeeData->HarvestSpeedModifier;
    // The last pick gives a full portion, however little is left.
    const float amount = MaxPollen / PickDivisor(currentFlowerLevel);
    if (byPlayer) PlayPickFeedback();
    SetPollen(pollen - amount);
    healthText->SetColor(kYellow);
    bee.AddPolen(amount);

    if (byPlayer) GameMode::I().BillBoardMoneyManager->SpawnBillBoard(GetTransform().Position(), 0, amount, 0);
    if (pickFlowerColor->CurrentReceiver) pickFlowerColor->CurrentReceiver->Bump();
    if (flowerParticleSystem) flowerParticleSystem->Play();
    if (pollen <= 0 && byPlayer) OnFlowerPicked.Raise();
}

void Cell::CrystalInteracted(BeeStats& bee) {
    // Taking a trifle more than is left is what empties the cell.
    constexpr float kTrifle = 0.001f;

    if (crystal <= 0 || PickUpCrystalCooldown > 0) return;
    PickUpCrystalCooldown = kPickInterval;
    PlayPickFeedback();
    const float portion = MaxCrystal / PickDivisor(currentCrystalLevel);
    const float amount = portion > crystal ? crystal + kTrifle : portion;
    CrystalGO->Require<AppearTween>().Finish();
    SetCrystal(crystal - amount);
    healthText->SetColor(kYellow);
    bee.AddCrystal(amount);

    GameMode::I().BillBoardMoneyManager->SpawnBillBoard(GetTransform().Position(), 0, 0, amount);
    if (crystalParticleSystem) crystalParticleSystem->Play();
}

void Cell::PlayPickFeedback() {
    Vibration::Vibrate();
    SoundManager::I().PlaySound(SoundsEnum::FlowerGet, GetObject());
}
