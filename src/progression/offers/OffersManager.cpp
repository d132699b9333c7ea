/*
 * Offers three boosts one after another in shuffled order and runs a countdown for each one taken.
 * A suggestion shows an icon; an Allow method applies the effect, turns that icon into a countdown
 * and leaves the matching Cancel method to undo the effect when time is up. Refusing an offer that
 * was not taken goes through the same Cancel method, so that method must also cope with a boost
 * that never began. The icons' Showed and Activated flags are the state that paces the
 * suggestions. Chests stay outside this round.
 */
#include "progression/offers/OffersManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/core/Time.h"
#include "platform/ui/Label.h"
#include "progression/offers/OfferParameters.h"
#include "world/bees/BeeBase.h"
#include "world/bees/BeeStats.h"
#include "world/bees/SuperBeeAppearDissapear.h"
#include "world/field/Cell.h"
#include "world/field/Field.h"
#include "world/level/GameMode.h"

namespace {

// Game seconds.
constexpr float kFirstOffer = 20;
constexpr float kHoneySeconds = 120, kGoldenFlowerSeconds = 120, kSuperBeeSeconds = 180;
constexpr float kNextChest = 0.2f;

constexpr float kHoneyMultiplier = 3;
/// With this many boosts running, no more are offered.
constexpr int kEnoughBoosts = 2;

// The flag is set first, so that it already has its new value while the cells change.
void RegrowFlowers(bool golden) {
    Cell::SpawnGolden = golden;
    for (Cell* cell : Field::Instance->ReturnFlowerCells()) cell->SetCurrentCellState(CellState::Flower);
}

}  // namespace

void OffersManager::OnStart() {
    allParameters = {UIOffer_HoneyX3, UIOffer_GoldenFlowers, UIOffer_SuperBee};
    // The icons are switched off only after their 1.1 seconds of sliding out, well before the
    // first offer at 20 seconds.
    for (const Ref<OfferParameters>& icon : allParameters) icon->ShowOffer(false);
    Run(KeepSuggestIE());
}

Routine OffersManager::KeepSuggestIE() {
    float timer = kFirstOffer;
    while (true) {
        // A round suggests each boost once before a new order is drawn. The refill comes ahead of
        // SuggestNext, which takes the front of the list without checking that there is one.
        if (randomParameterses.empty()) {
            randomParameterses = allParameters;
            RandomList(randomParameterses);
        }
        // Once the timer has run out it stays so while an offer stands, and the next suggestion
        // follows as soon as that offer is taken or withdrawn.
        if (timer > 0) {
            timer -= Time::Delta();
        } else if (!OfferStands()) {
            SuggestNext();
            // 20 + 30 gives 50 seconds until the next try, even when SuggestNext held back because
            // enough boosts were running.
            timer = kFirstOffer + ShowHold;
        }
        co_await NextFrame();
    }
}

// A taken offer no longer stands, so a running boost does not by itself hold up the next
// suggestion.
bool OffersManager::OfferStands() const {
    return std::ranges::any_of(allParameters, [](const auto& icon) { return icon->Showed && !icon->Activated; });
}

void OffersManager::SuggestNext() {
    // Returning before the list is touched lets the boost whose turn it is keep its place for the
    // next try.
    if (std::ranges::count_if(allParameters, [](const auto& icon) { return icon->Activated; }) >= kEnoughBoosts) return;
    randomParameterses.front()->ShowOffer(true);
    randomParameterses.erase(randomParameterses.begin());
}

void OffersManager::HoneyX3Allow() {
    // Set rather than multiplied, so renewing a running boost keeps the factor at 3 instead of
    // making it 9.
    BeeBase::ConventHoneyMultiplayer = kHoneyMultiplier;
    StartBoost(*UIOffer_HoneyX3, HoneyX3AllowCT, kHoneySeconds, &OffersManager::HoneyX3Cancel);
}

void OffersManager::GoldenFlowersAllow() {
    RegrowFlowers(/*golden=*/true);
    StartBoost(*UIOffer_GoldenFlowers, GoldenFlowersAllowCT, kGoldenFlowerSeconds, &OffersManager::GoldenFlowersCancel);
}

void OffersManager::SuperBeeAllow() {
    ToggleSuperBee(true);
    StartBoost(*UIOffer_SuperBee, SuperBeeAllowCT, kSuperBeeSeconds, &OffersManager::SuperBeeCancel);
}

void OffersManager::Allow(Offer offer) {
    if (offer == Offer::HoneyX3) HoneyX3Allow();
    if (offer == Offer::Flower) GoldenFlowersAllow();
    if (offer == Offer::SuperBee) SuperBeeAllow();
}

void OffersManager::StartBoost(OfferParameters& icon, RoutineHandle& countdown, float seconds, MyDelegate end) {
    // A countdown left from an earlier grant would end the renewed boost too soon.
    countdown.Stop();
    icon.Activate();
    countdown = Run(TimerEffectLeftIE(end, seconds, icon.TimerText));
    GameMode::ResumeGame();
}

Routine OffersManager::TimerEffectLeftIE(MyDelegate Delegate, float timer, Ref<Label> timerText) {
    while (timer > 0) {
        const int seconds = static_cast<int>(timer);
        timerText->SetText(fmt::format("{}:{:02}", seconds / 60, seconds % 60));
        timer -= Time::Delta();
        co_await NextFrame();
    }
    (this->*Delegate)();
}

void OffersManager::HoneyX3Cancel() {
    BeeBase::ConventHoneyMultiplayer = 1;
    UIOffer_HoneyX3->ShowOffer(false);
}

void OffersManager::GoldenFlowersCancel() {
    // The flag tells running golden flowers from an offer that was merely refused; in the second
    // case the field is left as it is.
    if (Cell::SpawnGolden) RegrowFlowers(/*golden=*/false);
    UIOffer_GoldenFlowers->ShowOffer(false);
}

void OffersManager::SuperBeeCancel() {
    ToggleSuperBee(false);
    UIOffer_SuperBee->ShowOffer(false);
}

void OffersManager::Deny(Offer offer) {
    if (offer == Offer::HoneyX3) HoneyX3Denied();
    if (offer == Offer::Flower) GoldenFlowersDenied();
    if (offer == Offer::SuperBee) SuperBeeDenied();
}

// An icon that is counting down loses only its marker. Otherwise the Cancel method slides the icon
// out without waiting for its 29 seconds to pass.
void OffersManager::Withdraw(OfferParameters& icon, MyDelegate cancel) {
    icon.Activated ? icon.ClearCell() : (this->*cancel)();
}

void OffersManager::HoneyX3Appear() { UIOffer_HoneyX3->ShowOffer(true); }

void OffersManager::GoldenFlowersAppear() { UIOffer_GoldenFlowers->ShowOffer(true); }

void OffersManager::SuperBeeAppear() { UIOffer_SuperBee->ShowOffer(true); }

void OffersManager::ChestAppear() { UIOffer_Chest->ShowOffer(true); }

void OffersManager::ChestCancel() {
    if (!Field::Instance->HasChestCells()) UIOffer_Chest->ShowOffer(false);
}

void OffersManager::ChestPress() {
    // Its panel freezes the game, which would hold the end of a world for ever under the end panel.
    if (GameMode::I().PortalEntered()) return;
    if (Cell* chest = Field::Instance->ReturnChestCell()) chest->ChestAdShow();
}

Routine OffersManager::AppearChestAgain() {
    co_await Seconds(kNextChest);
    // Another panel may have taken the screen in this very frame.
    while (Time::Scale() == 0) co_await NextFrame();
    ChestPress();
}

void OffersManager::ToggleSuperBee(bool bEnable) {
    // Picks the first bee that is not yet in the wanted state. If there is none, nothing happens,
    // as when an offer is refused while no super bee is here.
    const auto found =
        std::ranges::find_if(superBee, [&](const auto& bee) { return bee->ActiveAndEnabled() != bEnable; });
    if (found == superBee.end()) return;
    BeeStats& bee = **found;
    auto& comingAndGoing = bee.GetObject().Require<SuperBeeAppearDissapear>();
    if (bEnable) {
        bee.Appear();
        comingAndGoing.BeeAppear();
    } else {
        bee.Dissapear();
        comingAndGoing.BeeDissapear();
    }
}
