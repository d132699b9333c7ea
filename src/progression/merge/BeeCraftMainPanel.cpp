/*
 * Lets the player fill three slots with bees of one rarity and merges them. Each selection ends in
 * UpdateButtonsActive, which derives from the slots the blocked icons, the price and the tutorial
 * cursor. Merge and MergeForAd both lead to MergeFunc, which crafts the bee, hands it to the two
 * result windows and cancels the selection. While Guided holds, only the steps towards the
 * tutorial's merge are open.
 */
#include "progression/merge/BeeCraftMainPanel.h"

#include <limits>

#include "platform/core/Log.h"
#include "platform/net/Http.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "progression/merge/RecieveCraftedBee.h"
#include "progression/merge/UIUpgradeCraftedBee.h"
#include "progression/modify/BeeCraftIcon.h"
#include "progression/modify/CrystalPrice.h"
#include "progression/modify/DeformMerge.h"
#include "progression/modify/SingleToneBeeModify.h"
#include "progression/tutorials/MergeTutorial.h"
#include "progression/widgets/AppearMenuPart.h"
#include "services/ads/PlacementType.h"
#include "world/level/GameMode.h"
#include "world/state/SingletoneMain.h"

namespace {

constexpr int kLastSlot = kBeesInAMerge - 1;
/// Game seconds, so on a frozen screen the buttons stay away until the next selection.
constexpr float kButtonsAwaySeconds = 0.5f;

bool TutorialIsDue() { return SingletoneMain::Stats().MergeTutorialStatus == TutorialStatus::Activated; }

}  // namespace

BeeCraftMainPanel::BeeCraftMainPanel() : BeeModifyScreen(kBeesInAMerge, BeeRareType::Common) {}

void BeeCraftMainPanel::OnStart() {
    BeeModifyScreen::OnStart();
    HideEndPanel();
}

// Needs three Common icons as well as the due tutorial: with fewer the guided merge could not be
// made, and the player would be held on a screen that refuses to close.
bool BeeCraftMainPanel::Guided() const {
    return TutorialIsDue() && std::ranges::count(allButtons, BeeRareType::Common, [](const auto& beeIcon) {
                                  return beeIcon->Rarity();
                              }) >= kBeesInAMerge;
}

void BeeCraftMainPanel::OpenPanel() {
    if (AnyScreenInUse()) return;
    Open();

    constexpr float kFirstPrice = CrystalPrice(BeeRareType::Common);
    GameplayStats& stats = SingletoneMain::Stats();
    // Tops the balance up to exactly the price of a Common merge, so that the guided merge can be
    // paid. A larger balance is left alone.
    if (Guided() && stats.Crystals() < kFirstPrice) stats.SetCrystals(kFirstPrice);
}

void BeeCraftMainPanel::ClosePanel() {
    if (Guided()) return;
    Close();
    // Set by MergeFunc, so the rating prompt follows only a last merge that completed the
    // tutorial.
    if (bFirstTime) GameMode::I().TryRateUs();
}

void BeeCraftMainPanel::Select(BeeCraftIcon& beeIcon) {
    // Under guidance only the icon that carries the cursor reacts.
    if (Animating() || (Guided() && !beeIcon.ShowCursor())) return;
    if (InSlot(beeIcon)) {
        UnSelect(beeIcon);
    } else {
        // Finds the first free slot. The search stops at the last slot even if that is taken, so
        // the index stays in range.
        int slot = 0;
        while (slot < kLastSlot && selected[slot]) ++slot;
        SelectNew(beeIcon, slot);
    }
    UpdateSelectedImages();
    UpdateButtonsActive();
}

void BeeCraftMainPanel::SelectNew(BeeCraftIcon& beeIcon, int slot) {
    BeeModifyScreen::SelectNew(beeIcon, slot);
    if (slot == kLastSlot) ScrollDownTo(RectTransform::Of(beeIcon.GetObject()).AnchoredPosition().y);
}

// With nothing selected no icon is blocked, and a selected one stays free so that it can be taken
// back. Otherwise full slots block the rest, and part-filled slots block other rarities: one Rare
// bee selected leaves Rare icons open and blocks Common ones.
bool BeeCraftMainPanel::IsBlocked(const BeeCraftIcon& beeIcon) const {
    if (!AnySlotFilled() || InSlot(beeIcon)) return false;
    const auto matches = [&](const Ref<BeeCraftIcon>& slot) { return slot && slot->Rarity() == beeIcon.Rarity(); };
    return AllSlotsFilled() || std::ranges::none_of(selected, matches);
}

void BeeCraftMainPanel::UpdateButtonsActive() {
    for (const Ref<BeeCraftIcon>& beeIcon : allButtons) beeIcon->SetBlocked(IsBlocked(*beeIcon));
    ShowSelectionState();
    if (AllSlotsFilled()) {
        const BeeRareType rarity = selected.front()->Rarity();
        const bool atTheTop = !HasNextRarity(rarity);
        // The top rarity has no merge price, so the largest float is passed instead, and the label
        // is emptied afterwards to keep that number off it.
        ShowPrice(atTheTop ? std::numeric_limits<float>::max() : CrystalPrice(rarity));
        if (atTheTop) PriceText->SetText("");
        MergeMaximum->SetActive(atTheTop);
        MergePanelButton->SetActive(!atTheTop);
    }
    // Comes last because it reads which icons are blocked.
    PickTutorCursor();
}

void BeeCraftMainPanel::PickTutorCursor() {
    const bool guided = Guided();
    adButton->SetInteractable(!guided && Http::NetworkReachable());
    for (const Ref<BeeCraftIcon>& beeIcon : allButtons) beeIcon->SetShowCursor(false);
    if (!guided) return MergeButtonTutorialCursor->SetActive(false);

    // Points at the next Common icon to pick. Once three are selected the others are blocked, none
    // is found, and the cursor moves to the merge button.
    const auto next = std::ranges::find_if(allButtons, [](const auto& beeIcon) {
        return !beeIcon->blocked && beeIcon->Rarity() == BeeRareType::Common && !beeIcon->Selected();
    });
    if (next != allButtons.end()) (*next)->SetShowCursor(true);
    if (!selected.front()) return;
    MergeButtonTutorialCursor->SetActive(next == allButtons.end() && selected.front()->Rarity() == BeeRareType::Common);
}

// The slots are tested first because the rarity is read through the first one.
bool BeeCraftMainPanel::CanMerge() const { return AllSlotsFilled() && HasNextRarity(selected.front()->Rarity()); }

void BeeCraftMainPanel::Merge() {
    Log::Info("Merge is called here");
    // Payment comes last in the condition, so no crystals are spent on a merge that cannot happen.
    if (CanMerge() && TryPayCrystals(currentPrice)) MergeFunc();
}

void BeeCraftMainPanel::MergeForAd() {
    if (!CanMerge() || Guided()) return;
    RequestAd({*this, &BeeCraftMainPanel::OnAdFinished}, PlacementName(PlacementType::merge_three_bee));
}

void BeeCraftMainPanel::OnAdFinished(bool success) {
    // Checked again because the selection may have changed while the advertisement ran.
    if (success && CanMerge()) MergeFunc();
}

void BeeCraftMainPanel::MergeFunc() {
    ButtonsPanels->Appear(false);
    MergeButtonTutorialCursor->SetActive(false);
    UpdateCrystalValue();
    // Read before the tutorial is stopped, while its status still tells that it was due.
    bFirstTime = TutorialIsDue();
    if (bFirstTime) GameMode::I().MergeTutorial->StopTutorial();

    AnimateIcons();
    deformMerge->Merge();
    // Both windows get the same bee, so the extra upgrade applies to the one just presented. The
    // slots are read here, hence the selection is cancelled only afterwards.
    recieveBeePanel->craftedBeedata = UIUpgradeBeePanel->craftedBeedata =
        SingleToneBeeModify::I().CraftBee(selected[0]->BeeData, selected[1]->BeeData, selected[2]->BeeData);
    CancelSelection(false);
    CallAfter(kButtonsAwaySeconds, [this] { ButtonsPanels->Appear(true); });
}

// Needs a crafted bee, so it may be asked only after MergeFunc has set one.
BeeRareType BeeCraftMainPanel::ResultRarity() const { return recieveBeePanel->craftedBeedata->BeeLevel; }

void BeeCraftMainPanel::ShowResult() { recieveBeePanel->GetObject().SetActive(true); }

bool BeeCraftMainPanel::WindowOpen() const {
    return recieveBeePanel->GetObject().Active() || UIUpgradeBeePanel->GetObject().Active();
}

void BeeCraftMainPanel::ShowExtraUpgrade() {
    if (HasNextRarity(ResultRarity())) UIUpgradeBeePanel->GetObject().SetActive(true);
}
