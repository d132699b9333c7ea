/*
 * Drives a cell as a state machine. A change of state first hides the parts and stops the crop
 * timers, then Enter shows and sets up what belongs to the new state. A loaded cell is rebuilt by
 * entering its saved state along the same path. Between changes, each frame runs the cooldowns
 * down, and a bee's contact is passed to the handler for the present state.
 */
#include "world/field/Cell.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Label.h"
#include "services/analytics/AnalyticsManager.h"
#include "world/bees/BeeStats.h"
#include "world/field/AppearTween.h"
#include "world/field/Field.h"
#include "world/level/GameMode.h"
#include "world/state/SingletoneBalanceSheet.h"

namespace {

// Indices into Meshes, so the order has to match the list that the template fills.
enum MeshIndex { kPlainMesh, kUndiscoveredMesh, kClosedMesh };

// All in game seconds.
constexpr float kLoadedValuesKept = 1;
// Contact renews this each frame, so it has to outlast a frame for the labels to keep their colour
// without flicker.
constexpr float kContactHighlight = 0.3f;
/// Cells that are rebuilt at the start of a level are no news to analytics.
constexpr float kQuietStart = 10;

// The last step can carry the value a little below zero, so test it with <= 0 and not for
// equality.
void CountDown(float& seconds) {
    if (seconds > 0) seconds -= Time::Delta();
}

}  // namespace

void Cell::OnStart() {
    Init();
    CallAfter(kLoadedValuesKept, [this] { SkipInitValues = false; });
}

void Cell::Init() {
    const CellState state = CurrentCellState();
    // Closed is entered only from NotDiscovered, so a loaded cell goes by way of that.
    if (loadInit) SetCurrentCellState(CellState::NotDiscovered);
    // Uses the copy read at the top, because the detour above has overwritten the state in the
    // record.
    SetCurrentCellState(state);
    if (!loadInit) return;

    // Relies on the enum's order: eggs from Epic upwards do not come back, so a count left in the
    // record is dropped.
    if (CurrentCellInfo.EggRare >= EggRare::Epic) {
        CurrentCellInfo.LoopSpawn = 0;
    } else if (CurrentCellInfo.LoopSpawn >= 1 && state == CellState::Opened) {
        // An egg that was waiting to come back has no saved price to keep.
        SkipInitValues = false;
        // The wait for the return is a running routine and not part of the record, so after a load
        // the egg is back at once.
        BringEggBack();
    }
}

void Cell::OnUpdate() {
    CountDown(PickUpCooldown);
    CountDown(PickUpCrystalCooldown);
    CountDown(wasInteraced);
    if (wasInteraced <= 0) WhitenLabels();
}

void Cell::SetCellRow(int value) {
    CurrentCellInfo.CellRow = value;
    // Rows count from 0 and levels from 1, so row 20 has level 21.
    CurrentCellInfo.Level = value + 1;
}

CellInfo Cell::Snapshot() const {
    // The live amounts are kept outside the record, so they are laid over a copy; CurrentCellInfo
    // itself is not brought up to date.
    CellInfo record = CurrentCellInfo;
    record.health = health;
    record.pollen = pollen;
    record.eggHealth = eggHealth;
    return record;
}

void Cell::SetCurrentCellState(CellState value) {
    // This also refuses a cell that is already Closed. Setting it up again would ask the full
    // price anew and lose what has been paid.
    if (value == CellState::Closed && CurrentCellState() != CellState::NotDiscovered) return;
    // The state is stored before Enter runs because the setup reads it back: SetEggHealth fills
    // the end egg's label only if the state is already EndEgg.
    const CellState old = std::exchange(CurrentCellInfo.CurrentCellState, value);
    HideEverything();
    Enter(value);
    // Entering the present state again rebuilds what is shown but leaves the fences alone.
    if (value != old) Run(SetFenceNextFrame());
}

void Cell::HideEverything() {
    for (const auto* part : {&FlowerStand, &CrystalGO, &ClosedNavMeshObstGO, &TransparentEndEgg, &PortableBeeBase,
                             &UnactivePortableBeeBase, &Chest, &OfferGoldenFlower, &OfferHoneyX3, &OfferSuperBee}) {
        (*part)->SetActive(false);
    }
    FlowerRespawnCT.Stop();
    CrystalRespawnCT.Stop();
    // Without this, entering Egg again would leave the old egg standing beside the new one.
    DestroyEgg();
    if (currentRandomProp) currentRandomProp->Destroy();
    AppearAnim(&healthText->GetTransform());
    HexMeshFilter->mesh = Meshes[kPlainMesh];
}

void Cell::Enter(CellState state) {
    switch (state) {
        case CellState::NotDiscovered:
            ShowEndEggAhead();
            HexMeshFilter->mesh = Meshes[kUndiscoveredMesh];
            return;
        case CellState::Closed: return SettupClosed();
        case CellState::Opened: return SetHealth(0);
        case CellState::Flower:
            FlowerStand->SetActive(true);
            JoinFlowerCells();
            return ResetFlower();
        case CellState::Crystal:
            CrystalGO->SetActive(true);
            JoinFlowerCells();
            return ResetCrystal();
        case CellState::Prop:
            currentRandomProp = RandomProp.Instantiate(&GetObject());
            return Reveal(*currentRandomProp);
        // The egg has to be spawned before it is set up, since its skin is looked up inside the
        // spawned object.
        case CellState::Egg: SpawnEgg(); return SettupEgg();
        case CellState::EndEgg: SpawnEgg(); return SettupEndEgg();
        case CellState::EndEggOpened: EndEggHealthText->SetText(""); return Reveal(*Portal);
        case CellState::UnactivePortableBeeBase:
            Reveal(*UnactivePortableBeeBase);
            return BeeBaseAnalyticsEvent("Appear");
        case CellState::PortableBeeBase: Reveal(*PortableBeeBase); return BeeBaseAnalyticsEvent("Opened");
        // This state acts on the whole game: entering it restarts the shared chest cooldown and
        // raises the chest count, and entering it again counts once more.
        case CellState::ChestNotReady:
            GameMode::I().ChestCooldown = GameMode::kChestInterval;
            ++GameMode::I().ChestAvalable;
            return;
        case CellState::OfferChest: return SettupChest();
        case CellState::OfferHoneyX3: return Reveal(*OfferHoneyX3);
        case CellState::OfferGoldenFlower: return Reveal(*OfferGoldenFlower);
        case CellState::OfferSuperBee: return Reveal(*OfferSuperBee);
        case CellState::Empty: return;
    }
    // Each case above returns, so this is reached only by a value that has no case.
    Log::Error("Unexpected cell state!");
}

void Cell::SettupClosed() {
    ShowEndEggAhead();
    AppearAnim(&GetTransform());
    SetHealth(SingletoneBalanceSheet::I().GetHealthForCell(CurrentCellInfo.Level));
    HexMeshFilter->mesh = Meshes[kClosedMesh];
    ClosedNavMeshObstGO->SetActive(true);
    ClosedNavMeshObstGO->Require<AppearTween>().AppearNavMesh();
}

void Cell::ShowEndEggAhead() {
    if (CellRow() != Field::kLastRow) return;
    Reveal(*TransparentEndEgg);
    EndEggHealthText->SetText("???");
}

void Cell::Interact(BeeStats& bee) {
    wasInteraced = kContactHighlight;
    // Relies on the enum's order: a state that reacts to contact must not be placed after Crystal.
    if (CurrentCellState() > CellState::Crystal) return Log::Error("Something unexpected happened!");
    // This first switch serves bots and the player alike. The one below, with eggs, crystals,
    // offers and the locked base, is closed to bots.
    switch (CurrentCellState()) {
        case CellState::Closed: return ClosedInteracted(bee);
        case CellState::Flower: return FlowerInteracted(bee);
        case CellState::EndEgg: return EndEggInteracted(bee);
        default: break;
    }
    if (bee.IsBot()) return;
    switch (CurrentCellState()) {
        case CellState::Egg: return EggInteracted(bee);
        case CellState::Crystal: return CrystalInteracted(bee);
        case CellState::OfferHoneyX3: return OfferInteracted(Offer::HoneyX3);
        case CellState::OfferGoldenFlower: return OfferInteracted(Offer::Flower);
        case CellState::OfferSuperBee: return OfferInteracted(Offer::SuperBee);
        case CellState::OfferChest: return ChestInteracted();
        case CellState::UnactivePortableBeeBase: return UnlockedPortableBeeBaseInteracted();
        default: break;
    }
}

void Cell::WhitenLabels() {
    healthText->SetColor(kWhite);
    EndEggHealthText->SetColor(kWhite);
}

void Cell::BeeBaseAnalyticsEvent(const std::string& state) const {
    if (GameMode::I().GlobalTimer >= kQuietStart) CorvalinAnalytics::AnalyticsManager::HiveCell(state);
}
