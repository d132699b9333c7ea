/*
 * Runs the bonus merge at the end of a world, with `bonusState` deciding which calls still count.
 * PrepareCraft values the roster and enters Offered, or goes straight to EndNoThanks when there is
 * no prize. Crystals and advertisement both end in GrantBonusBee, which moves from Offered to
 * Granted, and EndNoThanks moves to Over and brings up the end panel. Backdrop and new-bee panel
 * fade through Transition, each on its own handle.
 */
#include "progression/merge/BeeCraftMainPanel.h"

#include <fmt/format.h>

#include "platform/core/EnumNames.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "progression/modify/BeeCraftIcon.h"
#include "progression/modify/CrystalPrice.h"
#include "progression/screens/SingletoneScreenMessage.h"
#include "progression/widgets/AppearMenuPart.h"
#include "services/ads/AdsManager.h"
#include "world/level/GameMode.h"
#include "world/state/SingletoneMain.h"

namespace {

using Brevant::AdsManager;

constexpr float kBackdropAlpha = 0.7647059f;

// Game seconds.
constexpr float kBackdropSeconds = 1;
constexpr float kNewBeeSeconds = 0.5f;
constexpr float kAdCheckInterval = 1;

// Writes into the record that the icon holds, so an icon passed here must not share its record
// with a bee of the roster.
void ShowRarity(BeeCraftIcon& icon, BeeRareType rarity) {
    icon.BeeData->BeeLevel = rarity;
    icon.FillIcon();
}

/// Brings `object` in or takes it away on game time. `draw` gets how much of it is there, from 0 to 1.
Routine Transition(Ref<SceneObject> object, bool show, float seconds, std::function<void(float)> draw) {
    // Active from the start, also when hiding, so that the change can be seen.
    object->SetActive(true);
    // With `seconds` at 0.5, a frame of 0.1 seconds moves `t` on by 0.2.
    for (float t = 0; t < 1; t += Time::Delta() / seconds) {
        draw(show ? t : 1 - t);
        co_await NextFrame();
    }
    // The loop ends without drawing `t` = 1, so the exact end state is drawn here, whatever the
    // frame rate was.
    draw(show ? 1 : 0);
    object->SetActive(show);
}

}  // namespace

void BeeCraftMainPanel::PrepareCraft() {
    const GameplayStats& stats = SingletoneMain::Stats();
    bonus = BonusMergeOffer(stats.BeesData);
    Log::Info(fmt::format("EndCraftPrize: {} sum {} cost {}", EnumName(bonus.EndCraftPrize), bonus.points,
                          bonus.endMergeCost));
    if (!bonus.HasPrize()) return EndNoThanks();

    EndMergePrize->SetText(GameMode::ConventToProperString(bonus.endMergeCost));
    ShowCounts(offerEntries);
    ShowCounts(cancelEntries);
    // A plus appears only between counts that are shown. With 4 Common, 0 Uncommon and 2 Rare bees
    // the first is on and the second off.
    firstPlus->SetActive(bonus.count1 > 0 && (bonus.count2 > 0 || bonus.count3 > 0));
    secondPlus->SetActive(bonus.count2 > 0 && bonus.count3 > 0);
    ShowRarity(*iconResult, bonus.EndCraftPrize);
    ShowRarity(*iconResultVIP, NextRarity(bonus.EndCraftPrize));
    EndCraftButton->SetInteractable(bonus.endMergeCost < stats.Crystals());

    // Has to precede EndMergePanelOn, which returns in any other state.
    bonusState = BonusState::Offered;
    EndMergePanelOn();
}

void BeeCraftMainPanel::ShowCounts(const BeeCounts& entries) const {
    const int counts[] = {bonus.count1, bonus.count2, bonus.count3};
    for (int index = 0; const BeeCount& entry : entries) {
        entry.icon->GetObject().SetActive(counts[index] > 0);
        entry.text->SetText(std::to_string(counts[index]));
        // The index moves on in its last use, after both reads of `counts`.
        ShowRarity(*entry.icon, RarityAt(index++));
    }
}

// Serves the first showing and the way back from the cancel question, so it also hides the other
// panels.
void BeeCraftMainPanel::EndMergePanelOn() {
    if (bonusState != BonusState::Offered) return;
    EndMergePanelCancelConfirmAppear(false);
    EndNewBeeConfirmAppear(false);
    EndMergeBackgroundAppear(true);
    EndMergePanelAppear(true);
    // Stops the earlier poll, or each return to the offer would add another.
    CheckIfVipRewardReadyCT.Stop();
    CheckIfVipRewardReadyCT = Run(CheckIfVipRewardReady());
}

// Asks again every second, since an advertisement may load or lapse while the offer is open. The
// loop has no end of its own and runs until its handle is stopped.
Routine BeeCraftMainPanel::CheckIfVipRewardReady() {
    while (true) {
        EndCraftVIPButton->SetInteractable(AdsManager::HasLoadedAd(AdsManager::EAdType::REWARDED));
        co_await Seconds(kAdCheckInterval);
    }
}

void BeeCraftMainPanel::EndAcceptMerge() { GrantBonusBee(bonus.EndCraftPrize, bonus.endMergeCost); }

void BeeCraftMainPanel::EndTryAdAcceptMerge() {
    if (bonusState != BonusState::Offered) return;
    const auto answer = AdsManager::ShowRewarded(GetObject(), {*this, &BeeCraftMainPanel::OnAdFinished_EndTry},
                                                 PlacementName(PlacementType::end_merge));
    // This only reports that showing failed; the bee is granted through the callback.
    if (answer != AdsManager::EResultCode::OK) SingletoneScreenMessage::I().ShowMessage_AdNotReady();
}

void BeeCraftMainPanel::OnAdFinished_EndTry(bool success) {
    if (success) EndAdMergeSuccess();
}

void BeeCraftMainPanel::EndAdMergeSuccess() { GrantBonusBee(NextRarity(bonus.EndCraftPrize), 0); }

void BeeCraftMainPanel::GrantBonusBee(BeeRareType rarity, float price) {
    // The state is tested before paying, so a late or repeated call costs nothing. Leaving Offered
    // right after the payment keeps one offer to one bee.
    if (bonusState != BonusState::Offered || !TryPayCrystals(price)) return;
    bonusState = BonusState::Granted;
    ShowRarity(*EndBeeIconConfirm, rarity);
    // The world is ending: the bee needs no scene object, and the change of world drops those that it was made of.
    SingletoneMain::I().AddNewBee(MakeBeeData(rarity));
    TutorialStatus& tutorial = SingletoneMain::Stats().MergeTutorialStatus;
    // Ends the guidance on this screen, as Guided needs the Activated status. Other statuses are
    // kept.
    if (tutorial == TutorialStatus::Activated) tutorial = TutorialStatus::NotActivated;

    EndMergePanelAppear(false);
    EndMergePanelCancelConfirmAppear(false);
    EndNewBeeConfirmAppear(true);
}

void BeeCraftMainPanel::EndConfirmCancelPanelOn() {
    if (bonusState != BonusState::Offered) return;
    EndMergePanelAppear(false);
    EndNewBeeConfirmAppear(false);
    EndMergePanelCancelConfirmAppear(true);
}

void BeeCraftMainPanel::EndNoThanks() {
    // Sets Over and looks at the former state in one step, so a second call does not bring up the
    // end panel again.
    if (std::exchange(bonusState, BonusState::Over) == BonusState::Over) return;
    HideEndPanel();
    GameMode::I().EndWinPanelAppear();
    CheckIfVipRewardReadyCT.Stop();
}

void BeeCraftMainPanel::HideEndPanel() {
    EndMergePanelAppear(false);
    EndMergePanelCancelConfirmAppear(false);
    EndMergeBackgroundAppear(false);
    EndNewBeeConfirmAppear(false);
}

void BeeCraftMainPanel::EndMergePanelAppear(bool show) { EndMergePanel->Appear(show); }

void BeeCraftMainPanel::EndMergePanelCancelConfirmAppear(bool show) { EndMergePanelCancelConfirm->Appear(show); }

void BeeCraftMainPanel::EndMergeBackgroundAppear(bool show) {
    // Transition activates its object first, so without this test hiding a hidden backdrop would
    // flash it up.
    if (EndMergeBackground->GetObject().Active() == show) return;
    EndMergeBackgroundAppearCT.Stop();
    EndMergeBackgroundAppearCT =
        Run(Transition(EndMergeBackground->GetObject(), show, kBackdropSeconds,
                       [this](float t) { EndMergeBackground->SetColor(kBlack.WithAlpha(kBackdropAlpha * t)); }));
}

void BeeCraftMainPanel::EndNewBeeConfirmAppear(bool show) {
    if (EndNewBeeConfirm->Active() == show) return;
    // Kept before the first transition changes the scale; read later, it could be a shrunken one.
    // Every draw multiplies this kept scale by its share.
    if (EndNewBeeConfirmEndScale == Vec3(0)) EndNewBeeConfirmEndScale = EndNewBeeConfirm->GetTransform().LocalScale();
    EndNewBeeConfirmCT.Stop();
    EndNewBeeConfirmCT = Run(Transition(EndNewBeeConfirm, show, kNewBeeSeconds, [this](float t) {
        EndNewBeeConfirm->GetTransform().SetLocalScale(EndNewBeeConfirmEndScale * t);
    }));
}
