/*
 * Runs the choice of one bee and the changes to its enchantments, on top of BeeModifyScreen.
 * Select toggles the chosen icon and brings the aura, texts, price and cursors into line with it.
 * Enchant and EnchantForAd meet in EnchantFunc, which charges the crystals, while DeEnchant leads
 * to AdsSuccededDeenchant; both ways hand their result to Present, which starts the animation and
 * stores the record for the result window. BeeToChange guards these paths, so a change needs a
 * selection and no running animation. The tutorial narrows the choice to the last icon of the
 * grid.
 */
#include "progression/enchant/EnchantMainPanel.h"

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/net/Http.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "progression/enchant/RecieveEcnhantedBee.h"
#include "progression/modify/BeeCraftIcon.h"
#include "progression/modify/CrystalPrice.h"
#include "progression/modify/DeformMerge.h"
#include "progression/modify/SingleToneBeeModify.h"
#include "progression/tutorials/EnchantTutorial.h"
#include "progression/widgets/AppearMenuPart.h"
#include "services/ads/PlacementType.h"
#include "world/bees/BeeEnchantmentViewer.h"
#include "world/bees/BeeStats.h"
#include "world/level/GameMode.h"
#include "world/state/SingletoneMain.h"

namespace {

/// Game seconds, so on a frozen screen it is the refill of the grid that brings buttons and icons back.
constexpr float kButtonsAwaySeconds = 0.7f;

bool InTutorial() { return SingletoneMain::Stats().EnchantTutorialStatus == TutorialStatus::Activated; }

bool CanUndo(const BeeData& bee) { return SingletoneMain::I().IsCacheContainingEnchantmentForBee(bee.DataId); }

}  // namespace

void EnchantMainPanel::OnStart() {
    // The two viewers are looked up before the base start, so that an override called from there
    // would find them.
    beePreview = deformMerge->GetObject().GetInChildren<BeeStats>();
    enchantmentEffects = deformMerge->GetObject().GetInChildren<BeeEnchantmentViewer>();
    BeeModifyScreen::OnStart();
    enchantmentEffects->DisableAllAuras();
    debugPanel->SetActive(isDebugOn);
    if (isDebugOn) SetUpDebugPanel();
}

void EnchantMainPanel::OpenPanel() {
    // The auras are put out even when another screen keeps this one from opening.
    enchantmentEffects->DisableAllAuras();
    if (AnyScreenInUse()) return;
    Open();
    returnButton->SetInteractable(isInternetConnectionOn);
}

void EnchantMainPanel::ClosePanel() {
    // An empty grid offers nothing to enchant, so closing is allowed then; otherwise the player
    // could not get out.
    if (InTutorial() && !allButtons.empty()) return;
    Close();
}

void EnchantMainPanel::Select(BeeCraftIcon& beeIcon) {
    enchantmentEffects->DisableAllAuras();
    // In the tutorial just the icon with the cursor reacts. PickTutorCursor takes the cursor from
    // it once it is selected, so a second press cannot undo the choice.
    if (InTutorial() && !beeIcon.ShowCursor()) return;
    InSlot(beeIcon) ? UnSelect(beeIcon) : SelectNew(beeIcon, 0);
    UpdateSelectedImages();
    // After the model has changed, which would put the aura out again.
    if (InSlot(beeIcon)) SetPreview(beeIcon.BeeData);
    UpdateButtonsActive();
    UpdateReturnButton(true, beeIcon.BeeData);
}

void EnchantMainPanel::SelectNew(BeeCraftIcon& beeIcon, int slot) {
    BeeModifyScreen::SelectNew(beeIcon, slot);
    SetSelectedEnchantedText(beeIcon, false);
}

void EnchantMainPanel::UnSelect(BeeCraftIcon& beeIcon) {
    BeeModifyScreen::UnSelect(beeIcon);
    showEnchantmentDesctiotion->Appear(false);
    SetSelectedEnchantedText(beeIcon, true);
    enchantmentEffects->DisableAllAuras();
    UpdateReturnButton(false, nullptr);
}

void EnchantMainPanel::SelectLastAgain() {
    const auto last = std::ranges::find(allButtons, LastSelectedData, [](const auto& it) { return it->BeeData; });
    // Select toggles, so this must run while the icon is not yet selected; otherwise it would
    // unselect it. A record that the grid no longer holds is passed over.
    if (last != allButtons.end()) Select(**last);
}

void EnchantMainPanel::SetPreview(BeeDataPtr bee) {
    beePreview->BeeData = std::move(bee);
    beePreview->EnchantEvent();
}

void EnchantMainPanel::UpdateButtonsActive() {
    ShowSelectionState();
    if (const BeeCraftIcon* beeIcon = SelectedIcon()) {
        const float price = CrystalPrice(beeIcon->Rarity());
        GameplayStats& stats = SingletoneMain::Stats();
        // The full price is added, not the difference, so the player's own crystals survive: 3
        // with a price of 10 become 13, and 3 are left after paying.
        if (InTutorial() && stats.Crystals() < price) stats.SetCrystals(stats.Crystals() + price);
        UpdateCrystalValue();
        ShowPrice(price);
        MergePanelButton->SetActive(true);
    }
    PickTutorCursor();
}

void EnchantMainPanel::PickTutorCursor() {
    adButton->SetInteractable(!InTutorial() && Http::NetworkReachable());
    for (const Ref<BeeCraftIcon>& beeIcon : allButtons) beeIcon->SetShowCursor(false);
    if (!InTutorial() || allButtons.empty()) return EnchantButtonTutorialCursor->SetActive(false);

    // The last is the cheapest.
    BeeCraftIcon& last = *allButtons.back();
    last.SetShowCursor(!last.blocked && !last.Selected());
    // The button's cursor shows just when the icon's does not, so that one place at a time is
    // pointed at.
    if (SelectedIcon()) EnchantButtonTutorialCursor->SetActive(!last.ShowCursor());
}

void EnchantMainPanel::UpdateReturnButton(bool isSelect, const BeeDataPtr& bee) {
    // The null test comes first, because CanUndo needs a record.
    returnButton->SetInteractable(bee && isSelect && CanUndo(*bee) && Http::NetworkReachable());
}

void EnchantMainPanel::SetButtonsState(bool isInteractable) {
    Log::Info(fmt::format("icons: {} {}", allButtons.size(), isInteractable));
    for (const Ref<BeeCraftIcon>& beeIcon : allButtons) beeIcon->SetBlocked(!isInteractable);
}

BeeDataPtr EnchantMainPanel::BeeToChange() const {
    return SelectedIcon() && !Animating() ? SelectedIcon()->BeeData : nullptr;
}

void EnchantMainPanel::Enchant() { EnchantFunc(currentPrice); }

void EnchantMainPanel::EnchantForAd() {
    if (!BeeToChange() || InTutorial()) return;
    const auto onFinished = [this](bool rewarded) {
        // EnchantFunc looks for the bee again, as the selection may have changed while the
        // advertisement ran. A price of 0 leaves the crystals as they are.
        if (rewarded) EnchantFunc(0);
    };
    RequestAd({*this, onFinished}, "enchant_for_ad");
}

void EnchantMainPanel::EnchantFunc(float price) {
    GameplayStats& stats = SingletoneMain::Stats();
    if (!BeeToChange() || price > stats.Crystals()) return;
    Log::Info("<color=blue>CompleteEnchantFunc1</color>");
    const BeeDataPtr result = SingleToneBeeModify::I().EnchantBee(BeeToChange());
    // Without a result the crystals stay untouched, since the payment follows below.
    if (!result) return;
    stats.SetCrystals(stats.Crystals() - price);
    UpdateCrystalValue();
    // It saves, so it follows both the payment and the enchantment.
    if (InTutorial()) GameMode::I().EnchantTutorial->StopTutorial();

    ButtonsPanels->Appear(false);
    showEnchantmentDesctiotion->Appear(false);
    SetButtonsState(false);
    Present(result);
    Run(RestoreButtonsSoon());
}

Routine EnchantMainPanel::RestoreButtonsSoon() {
    Log::Info("<color=blue>CompleteEnchantFunc2</color>");
    co_await Seconds(kButtonsAwaySeconds);
    Log::Info("<color=blue>CompleteEnchantFunc3</color>");
    // The slots are checked after the wait, so the buttons stay away if the bee has left its slot
    // by then.
    ButtonsPanels->Appear(AllSlotsFilled());
    SetButtonsState(true);
}

void EnchantMainPanel::DeEnchant() {
    if (!BeeToChange() || !CanUndo(*BeeToChange())) return;
    const auto onFinished = [this](bool rewarded) {
        if (rewarded) AdsSuccededDeenchant();
    };
    RequestAd({*this, onFinished}, PlacementName(PlacementType::merge_three_bee));
}

void EnchantMainPanel::AdsSuccededDeenchant() {
    // The bee is asked for anew after the advertisement, and Present ignores a null result.
    if (const BeeDataPtr bee = BeeToChange()) Present(SingleToneBeeModify::I().DeEnchantBee(bee->DataId));
}

void EnchantMainPanel::Present(const BeeDataPtr& result) {
    if (!result) return;
    AnimateIcons();
    deformMerge->Merge();
    // ResultRarity reads this record, so it may be called only after a result was stored here.
    recieveEcnhantedPanel->craftedBeedata = result;
    ShowEnchantmentsOnText(result, *enchantText);
    UpdateReturnButton(true, result);
}

BeeRareType EnchantMainPanel::ResultRarity() const { return recieveEcnhantedPanel->craftedBeedata->BeeLevel; }

void EnchantMainPanel::ShowResult() { recieveEcnhantedPanel->GetObject().SetActive(true); }

bool EnchantMainPanel::WindowOpen() const { return recieveEcnhantedPanel->GetObject().Active(); }

void EnchantMainPanel::SetSelectedEnchantedText(const BeeCraftIcon& beeIcon, bool clear) {
    if (clear) return ClearEnchantments();
    const BeeData& bee = *beeIcon.BeeData;
    showEnchantmentDesctiotion->Appear(bee.HasEnchantment());
    ShowEnchantments(bee);
    enchantmentIcon->SetSprite(SingleToneBeeModify::I().GetEnchantmentWindowSprite(bee));
    Run(RefreshLayoutSoon());
}

void EnchantMainPanel::ShowEnchantmentsOnText(const BeeDataPtr& bee, Label& label) {
    // SelectLastAgain later finds the icon by this record, so showing a text here also decides
    // which bee it will select.
    LastSelectedData = bee;
    label.SetText(EnchantmentSummary(*bee));
}

void EnchantMainPanel::ResetIconPosition() {
    BeeModifyScreen::ResetIconPosition();
    ReturnScroll();
}

void EnchantMainPanel::ScrollTO(float scroll) {
    const float before = scrollRect->Content().AnchoredPosition().y;
    Log::Info(fmt::format("{} {}", -scroll, before));
    // The position was read beforehand, since ScrollDownTo may move the content, and is kept only
    // when that answers true.
    if (ScrollDownTo(scroll)) returnScroll = before;
}

void EnchantMainPanel::ReturnScroll() {
    if (std::abs(returnScroll) >= 0.001f) returnScroll = 0;
}
