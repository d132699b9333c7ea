/*
 * Opens reward panels for offer, chest and locked base cells and carries out the choice made
 * there. A chest goes from SettupChest through ChestInteracted or ChestAdShow to OpenChestPanel,
 * and ends in ChestApplied or ChestDenied, which both turn the cell back to ChestNotReady and tell
 * OffersManager. Flags keep a bee that stays on the cell from opening the panel again at once;
 * offers and chests share offerInteracted.
 */
#include "world/field/Cell.h"

#include "platform/core/Log.h"
#include "platform/particles/ParticleSystem.h"
#include "progression/offers/GameUI.h"
#include "progression/offers/OfferPlacements.h"
#include "progression/offers/OffersManager.h"
#include "progression/offers/UIOfferPanel.h"
#include "progression/screens/SingletoneScreenMessage.h"
#include "services/ads/AdsManager.h"
#include "world/audio/SoundManager.h"
#include "world/bees/AgentMover.h"
#include "world/labels/BillBoardMoneyManager.h"
#include "world/level/GameMode.h"
#include "world/state/SingletoneMain.h"

namespace {

// Game seconds until a bee that stays on the cell is asked again. The panel freezes the game, so they count from its
// closing.
constexpr float kOfferRest = 5;
constexpr float kLockedBaseRest = 7;

UIOfferPanel& PanelOf(Offer offer) { return GameMode::I().UI->GetOfferPanel(offer); }

}  // namespace

void Cell::OfferInteracted(Offer offer) {
    // The exchange tests and sets the flag in one step, so repeated calls end here until the timer
    // below clears it.
    if (std::exchange(offerInteracted, true)) return;
    PanelOf(offer).SettupRewardPanel(PlacementOf(offer), RefusalPlacementOf(offer), {}, {}, "");
    CallAfter(kOfferRest, [this] { offerInteracted = false; });
}

void Cell::SettupChest() {
    Reveal(*Chest);
    OffersManager::I().ChestAppear();
    // ChestInteracted sets this flag without starting a timer, so it is cleared here for each new
    // chest.
    offerInteracted = false;
}

void Cell::ChestInteracted() {
    Log::Info("Chest INTERACTED");
    if (!std::exchange(offerInteracted, true)) OpenChestPanel();
}

// Does not consult offerInteracted, so it can open the panel even after ChestInteracted has used
// up its turn.
void Cell::ChestAdShow() {
    if (Brevant::AdsManager::HasLoadedAd(Brevant::EAdType::REWARDED)) {
        OpenChestPanel();
    } else {
        SingletoneScreenMessage::I().ShowMessage_AdNotReady();
    }
}

void Cell::OpenChestPanel() {
    chestHoneyAdd = SingletoneMain::I().ReturnChestCost();
    PanelOf(Offer::Chest)
        .SettupRewardPanel(PlacementType::open_chest, PlacementType::reject_open_chest, {*this, &Cell::ChestApplied},
                           {*this, &Cell::ChestDenied},
                           "+" + GameMode::ConventToProperString(chestHoneyAdd) + " <sprite=1>");
}

void Cell::ChestApplied() {
    chestHoneyAdd = SingletoneMain::I().ReturnChestCost();
    const GameMode& mode = GameMode::I();
    mode.BillBoardMoneyManager->SpawnBillBoard(mode.PlayerMover->GetTransform().Position(), chestHoneyAdd, 0, 0);
    GameplayStats& stats = SingletoneMain::Stats();
    stats.SetHoney(stats.Honey() + chestHoneyAdd);
    SetCurrentCellState(CellState::ChestNotReady);
    PlayOpening();
    OffersManager::I().ChestCancel();
    Log::Info("applied");
}

void Cell::ChestDenied() {
    SetCurrentCellState(CellState::ChestNotReady);
    OffersManager::I().ChestCancel();
    Log::Info("denied");
}

void Cell::UnlockedPortableBeeBaseInteracted() {
    Log::Info("UnlockedPortableBeeBaseInteracted");
    if (std::exchange(portableBeeBaseInteracted, true)) return;
    // The refusal handler is empty: nothing here changes the state on a refusal, and the bee can
    // be asked again once the flag clears.
    PanelOf(Offer::None)
        .SettupRewardPanel(PlacementType::unblock_cart, PlacementType::reject_unblock_cart,
                           {*this, &Cell::UnlockedPortableBeeApplied}, {}, "");
    CallAfter(kLockedBaseRest, [this] { portableBeeBaseInteracted = false; });
}

void Cell::UnlockedPortableBeeApplied() {
    PlayOpening();
    SetCurrentCellState(CellState::PortableBeeBase);
    Log::Info("applied");
}
