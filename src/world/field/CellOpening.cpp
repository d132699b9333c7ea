/*
 * Takes a closed cell from its honey price to the state it opens into. ClosedInteracted pays
 * through SpendHoney a little at a time until health reaches 0; the next call makes the neighbours
 * available and runs DefineCell. That tries the crystal list, the designed record, the row rules
 * and the dice in this order, and the first that applies decides. The fence methods close the
 * sides that face missing or undiscovered cells.
 */
#include "world/field/Cell.h"

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/ui/Label.h"
#include "progression/offers/OfferParameters.h"
#include "progression/offers/OffersManager.h"
#include "progression/screens/SingletoneScreenMessage.h"
#include "world/audio/SoundManager.h"
#include "world/bees/BeeStats.h"
#include "world/field/AppearTween.h"
#include "world/field/Field.h"
#include "world/level/GameMode.h"
#include "world/state/SingletoneBalanceSheet.h"
#include "world/state/SingletoneMain.h"

namespace {

// The rows of the first world's guaranteed eggs.
constexpr int kCommonEggRow = 3, kLegendaryEggRow = 5, kMythicalEggRow = 17;
constexpr std::array kChestRows{4, 11, 18};
constexpr Field::Place kSecondBasePlace{10, 6};

struct Share {
    /// Of a roll from 0 to 100.
    float below;
    CellState state;
};
// The limits are cumulative and must rise, as the first one above the roll wins. A roll of 30
// passes 6.9 and 23.6 and stops at 36.1, an Egg. A state's chance is the gap to the limit before
// it, so 12.5 in 100 for eggs.
constexpr Share kShares[] = {
    {6.9f, CellState::Opened}, {23.6f, CellState::Prop}, {36.1f, CellState::Egg}, {99, CellState::Flower}};

/// True the first time only.
bool Claim(bool& guarantee) { return !std::exchange(guarantee, true); }

}  // namespace

std::string Cell::PriceText(float honey) { return "<sprite=1> " + GameMode::ConventToProperString(honey); }

void Cell::SetHealth(float value) {
    if (!SkipInitValues) health = value;
    // The maximum never falls here, so the cost per second in SpendHoney stays the same while the
    // rest shrinks.
    MaxHealth = std::max(MaxHealth, health);
    // A remainder below one honey counts as paid: 0.4 becomes 0, which empties the label and lets
    // the next ClosedInteracted open the cell.
    if (health < 1) health = 0;
    healthText->SetText(health > 0 ? PriceText(health) : "");
}

void Cell::ClosedInteracted(BeeStats& bee) {
    if (health <= 0) {
        Field::Instance->MakeAvalableCellAround(*this);
        DefineCell();
        healthText->SetColor(kWhite);
        bee.SetCellToInteract(nullptr);
        return;
    }
    if (SingletoneMain::Stats().Honey() <= 0) return;
    if (SpendHoney(bee, health, MaxHealth, &Cell::SetHealth) == Payment::RanOut) bee.SetCellToInteract(nullptr);
    if (health <= 0) OnCellOpened.Raise();
}

Cell::Payment Cell::SpendHoney(const BeeStats& bee, float rest, float full, void (Cell::*setRest)(float)) {
    // The setters ignore a loaded cell's first second, in which the honey would be gone for nothing.
    if (SkipInitValues) return Payment::Continues;

    GameplayStats& stats = SingletoneMain::Stats();
    // The full price spreads over TimeToCapture seconds: with a full price of 100, a TimeToCapture
    // of 2 and a frame of 0.02 seconds, the cost is 1.
    const float cost = Time::Delta() * full / TimeToCapture;
    if (stats.Honey() > cost) {
        if (!bee.IsBot()) SoundManager::I().HoneySpendSound();
        stats.SetHoney(stats.Honey() - cost);
        (this->*setRest)(rest - cost);
        healthText->SetColor(kYellow);
        return Payment::Continues;
    }
    if (!bee.IsBot()) SingletoneScreenMessage::I().ShowMessage_OutOfHoney();
    (this->*setRest)(rest - stats.Honey());
    // Only now, because the line above still needs the honey that was left to lower the rest.
    stats.SetHoney(0);
    WhitenLabels();
    return Payment::RanOut;
}

void Cell::DefineCell() {
    GameplayStats& stats = SingletoneMain::Stats();
    stats.SumCostCounter += SingletoneBalanceSheet::I().GetHealthForCell(CurrentCellInfo.Level);
    ++stats.OpenedCellCount;
    OffersManager::I().UIOffer_Chest->SetChestCost(SingletoneMain::I().ReturnChestCost());

    if (std::ranges::count(stats.CrystalCellList, CurrentCellInfo) > 0) return SetCurrentCellState(CellState::Crystal);
    SoundManager::I().PlaySound(SoundsEnum::OpenEgg, GetObject());
    if (const CellInfo* designed = Field::Instance->DesignedRecordFor(CurrentCellInfo)) {
        return ApplyDesignedRecord(*designed);
    }
    if (!ApplyRowRules()) RollState();
}

void Cell::ApplyDesignedRecord(CellInfo designed) {
    const CellState state = designed.CurrentCellState;
    if (IsOfferState(state)) return SetCurrentCellState(CellState::Opened);
    if (SingletoneBalanceSheet::IsFixedPriceEgg(designed.Level, designed.EggRare, SingletoneMain::Stats().World())) {
        designed.eggHealth = SingletoneBalanceSheet::kFixedEggPrice;
    }

    CurrentCellInfo = designed;
    // Stored as Closed so that SetCurrentCellState starts from a closed cell and not with the
    // target state already in place.
    CurrentCellInfo.CurrentCellState = CellState::Closed;
    SetCurrentCellState(state);
    if (designed.eggHealth > 0) {
        SetEggHealth(designed.eggHealth);
        CurrentCellInfo.LoopSpawn = kEggReturns;
    }
}

bool Cell::ApplyRowRules() {
    GameplayStats& stats = SingletoneMain::Stats();
    std::vector<int>& chestRowsDone = Field::Instance->requiredChestList;
    const int row = CellRow();
    const bool firstWorld = stats.World() == 1;

    // Claim stands last so that the guarantee is used up only on its own row in the first world.
    // Once it is claimed, the chain goes on to the rules below.
    if (firstWorld && row == kCommonEggRow && Claim(stats.FirstGarantyCommonEgg)) {
        SettupSpecificEgg(EggRare::Common);
    } else if (firstWorld && row == kLegendaryEggRow && Claim(stats.MiddleGarantyCommonBee)) {
        SettupSpecificEgg(EggRare::Legends, BeeRareType::Legendary);
    } else if (firstWorld && row == kMythicalEggRow && Claim(stats.LastGarantyCommonEgg)) {
        SettupSpecificEgg(EggRare::Mythical);
    } else if (std::ranges::count(kChestRows, row) > 0 && std::ranges::count(chestRowsDone, row) == 0) {
        SetCurrentCellState(CellState::ChestNotReady);
        // Noting the row leaves its later cells to the remaining rules and the dice.
        chestRowsDone.push_back(row);
    } else if (row == Field::kLastRow) {
        SetCurrentCellState(CellState::EndEgg);
    } else if (Field::Place{row, CurrentCellInfo.CellPos} == kSecondBasePlace) {
        SetCurrentCellState(CellState::UnactivePortableBeeBase);
    } else {
        return false;
    }
    return true;
}

void Cell::RollState() {
    const float roll = 100 * Random::Value();
    const auto share = std::ranges::find_if(kShares, [&](Share candidate) { return roll < candidate.below; });
    // Rolls of 99 and above match no share and become a chest cell.
    const CellState state = share == std::end(kShares) ? CellState::ChestNotReady : share->state;
    SetCurrentCellState(state);
    if (state == CellState::Egg) CurrentCellInfo.LoopSpawn = kEggReturns;
}

Routine Cell::SetFenceNextFrame() {
    // By then the neighbours have taken their new states.
    co_await NextFrame();
    SetFence();
}

void Cell::SetFence() {
    if (CurrentCellState() == CellState::Closed) return;
    const Field& field = *Field::Instance;
    const int row = CellRow(), position = CurrentCellInfo.CellPos;
    // Odd rows lie half a cell to the right. Cell 5 of row 4 touches 4 and 5 in the rows beside
    // it, while cell 5 of row 3 touches 5 and 6.
    const int diagonalLeft = row % 2 == 0 ? position - 1 : position;

    CloseFence(FenceL, field.ReturnCell(row, position - 1));
    CloseFence(FenceR, field.ReturnCell(row, position + 1));
    CloseFence(FenceFL, field.ReturnCell(row + 1, diagonalLeft));
    CloseFence(FenceFR, field.ReturnCell(row + 1, diagonalLeft + 1));
    // Behind the first row lies the way to the hive.
    if (row == 0) return;
    CloseFence(FenceBL, field.ReturnCell(row - 1, diagonalLeft));
    CloseFence(FenceBR, field.ReturnCell(row - 1, diagonalLeft + 1));
}

void Cell::CloseFence(Ref<SceneObject>& fence, const Cell* cell) {
    const bool needed = !cell || cell->CurrentCellState() == CellState::NotDiscovered;
    if (!fence || fence->Active() == needed) return;
    if (needed) {
        Reveal(*fence);
        fence->Require<AppearTween>().AppearNavMesh();
    } else {
        fence->SetActive(false);
        // The exchange empties the cell's own fence reference, so later calls return early and a
        // side once opened stays without a fence.
        std::exchange(fence, nullptr)->Destroy();
    }
}
