/*
 * Freezes the game, shows a panel and turns its two buttons into a single answer.
 * SettupRewardPanel opens it and stores the callbacks. A successful advertisement leads to the
 * success callback, the boost and an immediate close; a refusal leads to the deny callback and a
 * slide out. Both paths compete for awaitsAnswer, and the first to clear it wins and resumes the
 * game.
 */
#include "progression/offers/UIOfferPanel.h"

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Label.h"
#include "progression/offers/OffersManager.h"
#include "progression/widgets/PopIn.h"
#include "services/ads/AdsManager.h"
#include "world/field/Field.h"
#include "world/level/GameMode.h"

using Brevant::AdsManager;

namespace {

constexpr float kBackdropAlpha = 0.75f;
constexpr float kAppearSeconds = 0.25f;

}  // namespace

void UIOfferPanel::OnStart() {
    if (AdsManager::Exist()) {
        AdsManager::Instance().OnAdAvailable.Subscribe(*this, [this](const auto& /*ad*/) { UpdateAcceptAdButton(); });
    }
    AdButton->OnClick.Subscribe(*this, &UIOfferPanel::OnWatchAdClick);
    DeclineButton->OnClick.Subscribe(*this, &UIOfferPanel::OnDeclineClick);
    // An advertisement may have arrived since the panel opened, a frame ago.
    UpdateAcceptAdButton();
}

void UIOfferPanel::SettupRewardPanel(PlacementType placementType, PlacementType rejectPlacementType,
                                     Callback<> OnSuccessAction, Callback<> OnDenyAction, std::string_view text) {
    Init();
    placement = placementType;
    rejectPlacement = rejectPlacementType;
    OnSuccessActionCallback = std::move(OnSuccessAction);
    OnDenyActionCallback = std::move(OnDenyAction);
    if (!text.empty()) customText->SetText(text);
}

void UIOfferPanel::Init() {
    awaitsAnswer = true;
    UpdateAcceptAdButton();
    GameMode::FreezeGame();
    GetObject().SetActive(true);
    AppearAnimation(true);
}

void UIOfferPanel::AppearAnimation(bool appear) {
    // The panel opens under a thumb that is busy steering, so it takes an answer only once it can be read.
    controls->SetBlocksPresses(false);
    const auto arrive = [this, appear] { appear ? controls->SetBlocksPresses(true) : GetObject().SetActive(false); };
    // Reopening during a slide out must stop it, or its end would switch off the freshly opened
    // panel.
    animation.Stop();
    animation = Run(PopIn{backGround, kBackdropAlpha, AppearFromCenter, kAppearSeconds}.Play(appear, {*this, arrive}));
}

void UIOfferPanel::UpdateAcceptAdButton() {
    if (AdsManager::Exist()) acceptAdButton->SetInteractable(AdsManager::HasLoadedAd(Brevant::EAdType::REWARDED));
}

// The click does not use up the answer, so after a failed advertisement the player can try again
// or decline.
void UIOfferPanel::OnWatchAdClick() {
    if (awaitsAnswer)
        AdsManager::ShowRewarded(GetObject(), {*this, &UIOfferPanel::OnAdFinished}, PlacementName(placement));
}

void UIOfferPanel::OnAdFinished(bool bSuccess) {
    if (!bSuccess) return UpdateAcceptAdButton();
    // A success that comes after the answer was given, be it a refusal or an earlier success,
    // grants nothing more.
    if (!std::exchange(awaitsAnswer, false)) return;
    OnSuccessActionCallback();
    AcceptAction();
}

void UIOfferPanel::AcceptAction() {
    OffersManager& offers = OffersManager::I();
    offers.Allow(CurrentOffer);
    Close();
    // Asked only after the success callback has run, so a chest which that took off the field no
    // longer counts. The wait runs on the manager, as this panel's object is already inactive.
    if (CurrentOffer == Offer::Chest && Field::Instance->HasChestCells()) offers.Run(offers.AppearChestAgain());
}

void UIOfferPanel::Close() {
    GameMode::ResumeGame();
    GetObject().SetActive(false);
}

void UIOfferPanel::OnDeclineClick() {
    if (std::exchange(awaitsAnswer, false)) DeclineAction();
}

// The game goes on at once while the panel is still sliding out; its object is switched off when
// the slide ends.
void UIOfferPanel::DeclineAction() {
    GameMode::ResumeGame();
    OffersManager::I().Deny(CurrentOffer);
    OnDenyActionCallback();
    AppearAnimation(false);
}
