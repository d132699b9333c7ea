/*
 * Shows a rewarded advertisement when the icon is pressed and has OffersManager grant the boost if
 * it ends in success; with none loaded, the player gets a message instead.
 */
#include "progression/offers/UIOfferButton.h"

#include "progression/offers/OfferParameters.h"
#include "progression/offers/OfferPlacements.h"
#include "progression/offers/OffersManager.h"
#include "progression/screens/SingletoneScreenMessage.h"
#include "services/ads/AdsManager.h"

void UIOfferButton::OnAwakeRoutine() {
    UIButtonClick::OnAwakeRoutine();
    OfferType = GetObject().Require<OfferParameters>().CurrentOffer;
}

void UIOfferButton::OnOfferButtonClick() {
    if (!Brevant::AdsManager::HasLoadedAd(Brevant::EAdType::REWARDED)) {
        return SingletoneScreenMessage::I().ShowMessage_AdNotReady();
    }
    Brevant::AdsManager::ShowRewarded(GetObject(), {*this, &UIOfferButton::OnFinishAds}, GetPlacement());
}

std::string UIOfferButton::GetPlacement() const {
    return IsTimedOffer(OfferType) ? PlacementName(PlacementOf(OfferType)) : "unknown_placement";
}

// A failed advertisement changes nothing here, so an offer that still stands can be pressed again.
void UIOfferButton::OnFinishAds(bool bSuccess) {
    if (bSuccess) OffersManager::I().Allow(OfferType);
}
