/*
 * Shows a merged bee beside its next rarity and sells that step for crystals or an advertisement.
 * Activation fills the icons and the price; both ways of paying meet in UpgradeBee, which upgrades
 * the bee, refills the merge screen and closes the window.
 */
#include "progression/merge/UIUpgradeCraftedBee.h"

#include <fmt/format.h>

#include "platform/core/EnumNames.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "progression/merge/BeeCraftMainPanel.h"
#include "progression/modify/CrystalPrice.h"
#include "progression/modify/DeformMerge.h"
#include "progression/modify/ResultPopIn.h"
#include "progression/modify/SelectedBeeIcon.h"
#include "progression/modify/SingleToneBeeModify.h"
#include "progression/screens/SingletoneScreenMessage.h"
#include "services/ads/AdsManager.h"
#include "world/audio/SoundManager.h"
#include "world/level/GameMode.h"
#include "world/state/SingletoneMain.h"

void UIUpgradeCraftedBee::OnEnable() {
    beeicon->SetBeeData(craftedBeedata, false);
    // The preview is a new record, so the merged bee keeps its rarity until the upgrade is paid.
    beeToBeIcon->SetBeeData(MakeBeeData(NextRarity(craftedBeedata->BeeLevel)), false);
    Run(ResultPopIn(AlphaBackground, {CenterPart, Button}));
    SetPrice();
}

void UIUpgradeCraftedBee::SetPrice() {
    const BeeRareType rarity = craftedBeedata->BeeLevel;
    UpgradePrice = 0;
    // A merge yields at least Uncommon, and the top rarity has no step left to sell.
    if (rarity == BeeRareType::Common || !HasNextRarity(rarity)) {
        return Log::Error(fmt::format("Why Open panel for {}", EnumName(rarity)));
    }
    UpgradePrice = CrystalPrice(rarity);
    // A balance equal to the price is enough.
    KrystalButton->SetInteractable(UpgradePrice <= SingletoneMain::Stats().Crystals());
    KrystalPrice->SetText(GameMode::ConventToProperString(UpgradePrice));
}

void UIUpgradeCraftedBee::OnKrystalClick() { UpgradeBee(UpgradePrice); }

void UIUpgradeCraftedBee::OnAdButtonClick() {
    using Brevant::AdsManager;
    if (!AdsManager::HasLoadedAd(AdsManager::EAdType::REWARDED)) {
        return SingletoneScreenMessage::I().ShowMessage_AdNotReadyOver(GetObject());
    }
    AdsManager::ShowRewarded(GetObject(), {*this, &UIUpgradeCraftedBee::OnAdFinished},
                             PlacementName(PlacementType::upgrade_crafted_bee));
}

void UIUpgradeCraftedBee::OnAdFinished(bool success) {
    // The advertisement is the payment, so the price is 0.
    if (success) UpgradeBee(0);
}

void UIUpgradeCraftedBee::UpgradeBee(float price) {
    // The window is tested first, so an advertisement that finishes after it has closed changes
    // nothing.
    if (!GetObject().Active() || !TryPayCrystals(price)) return;
    const BeeDataPtr upgraded = SingleToneBeeModify::I().UpgradeBee(craftedBeedata);
    // The grid is filled anew because one of its bees has changed rarity.
    BeeCraftMainPanel->FillPanel();
    GetObject().SetActive(false);

    SoundManager::I().PlayAtCamera(SoundsEnum::BeeMergeParticle);
    BeeCraftMainPanel->deformMerge->PlayParticleMerge(upgraded->BeeLevel);
}

void UIUpgradeCraftedBee::OnNoThanksClick() { GetObject().SetActive(false); }
