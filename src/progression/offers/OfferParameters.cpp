/*
 * Takes one offer's icon through its life: it slides in and marks a field cell, waits, and slides
 * out again unless the offer is taken first. Activate ends that wait and turns the icon into a
 * countdown, whose text OffersManager writes. The marker leaves the field when the offer is taken,
 * withdrawn or shown anew. A chest's icon gets neither marker nor wait.
 */
#include "progression/offers/OfferParameters.h"

#include <optional>
#include <stdexcept>

#include "platform/core/EnumNames.h"
#include "platform/ui/Label.h"
#include "progression/widgets/AppearMenuPart.h"
#include "services/analytics/AnalyticsManager.h"
#include "world/field/Cell.h"
#include "world/field/Field.h"
#include "world/level/GameMode.h"
#include "world/state/SingletoneMain.h"

namespace {

// Game seconds.
constexpr float kOfferStands = 29;
/// From the start of the slide out until the icon gives up its place.
constexpr float kLeaving = 1.1f;

/// A chest brings its own cell, and has no marker.
std::optional<CellState> MarkerOf(Offer offer) {
    switch (offer) {
        case Offer::HoneyX3: return CellState::OfferHoneyX3;
        case Offer::Flower: return CellState::OfferGoldenFlower;
        case Offer::SuperBee: return CellState::OfferSuperBee;
        default: return std::nullopt;
    }
}

}  // namespace

// Inactive children count too, because the icon's own object is switched off between offers. The
// result is kept for later calls.
AppearMenuPart& OfferParameters::SlidingPart() {
    if (!appear) appear = GetObject().GetInChildren<AppearMenuPart>(Inactive::Include);
    return *appear;
}

void OfferParameters::ShowOffer(bool show) {
    if (!Showed && !doNotRearrange) GetObject().SetAsFirstSibling();
    Showed = show;
    // The old marker has to go before MarkCell overwrites ShowingCell, or nothing would be left to
    // clear it by.
    ClearCell();
    if (show) {
        if (ChestCost) SetChestCost(SingletoneMain::I().ReturnChestCost());
        MarkCell();
        GetObject().SetActive(true);
        // An icon that is counting down keeps its countdown.
        if (!Activated) ShowOnOfferIcon(ShowOnIcon::ad);
        AppearAndShowing();
    } else {
        // Switching off waits 1.1 seconds so that the slide out can be seen. If Activated was set,
        // it stays set until then.
        CallAfter(kLeaving, [this] { Deactivate(); });
    }
    SlidingPart().Appear(show);
}

void OfferParameters::MarkCell() {
    ShowingCell = Field::Instance->ReturnCellForOffer(CurrentOffer);
    const std::optional<CellState> marker = MarkerOf(CurrentOffer);
    if (ShowingCell && marker) ShowingCell->SetCurrentCellState(*marker);
    // Reported even when no cell was found; row and position are then 0.
    CorvalinAnalytics::AnalyticsManager::OfferAppear(EnumName(CurrentOffer), ShowingCell ? ShowingCell->CellRow() : 0,
                                                     ShowingCell ? ShowingCell->CurrentCellInfo.CellPos : 0);
}

// A chest's empty marker equals no cell state, so its cell is never reset here.
void OfferParameters::ClearCell() {
    // The cell may have gone to another offer since this one's marker left it.
    if (ShowingCell && ShowingCell->CurrentCellState() == MarkerOf(CurrentOffer)) {
        ShowingCell->SetCurrentCellState(CellState::Opened);
    }
}

void OfferParameters::ShowOnOfferIcon(ShowOnIcon show) {
    AdFreeIcon->SetActive(show == ShowOnIcon::ad);
    TakeFreeIcon->SetActive(show == ShowOnIcon::takeFree);
    Activated = show == ShowOnIcon::timer;
    TimerText->GetObject().Parent()->SetActive(Activated);
    if (Activated) ClearCell();
    if (show < ShowOnIcon::ad || show > ShowOnIcon::timer) throw std::out_of_range("show");
}

void OfferParameters::Activate() {
    // Otherwise the 29-second wait would slide the icon out while its boost still runs.
    AppearAndShowingCT.Stop();
    ShowOnOfferIcon(ShowOnIcon::timer);
}

void OfferParameters::Deactivate() {
    Showed = Activated = false;
    GetObject().SetActive(false);
}

void OfferParameters::SetChestCost(float cost) {
    ChestCost->SetText("+ " + GameMode::ConventToProperString(cost) + "<sprite=1>");
}

void OfferParameters::AppearAndShowing() {
    if (CurrentOffer == Offer::Chest) return;
    // An offer shown again stands for its full 29 seconds, not for the rest of an earlier wait.
    AppearAndShowingCT.Stop();
    AppearAndShowingCT = Run(WithdrawLater());
}

Routine OfferParameters::WithdrawLater() {
    co_await Seconds(kOfferStands);
    ShowOffer(false);
}
