#pragma once

#include <vector>

#include "framework/core/AManager.h"
#include "platform/core/Random.h"
#include "world/records/CellKinds.h"

class BeeStats;
class Label;
class OfferParameters;

/// Suggests the three boosts in turn, runs those that are taken, and shows the chest's icon. It works on game time and
/// lives with the level scene; nothing of it is saved.
class OffersManager final : public Tolvex::AManager<OffersManager> {
public:
    /// What ends a boost.
    using MyDelegate = void (OffersManager::*)();

    /// Game seconds that are added to the first delay, to give the time from one offer to the next.
    static constexpr float ShowHold = 30;

    // Each starts its boost, or gives a running one its full time again, and resumes the game.
    void HoneyX3Allow();
    void GoldenFlowersAllow();
    void SuperBeeAllow();
    /// The grant of that kind; nothing for a kind that is no boost.
    void Allow(Offer offer);

    // Each ends its boost and hides its icon.
    void HoneyX3Cancel();
    void GoldenFlowersCancel();
    void SuperBeeCancel();

    // The player has declined. A boost that is running goes on.
    void HoneyX3Denied() { Withdraw(*UIOffer_HoneyX3, &OffersManager::HoneyX3Cancel); }
    void GoldenFlowersDenied() { Withdraw(*UIOffer_GoldenFlowers, &OffersManager::GoldenFlowersCancel); }
    void SuperBeeDenied() { Withdraw(*UIOffer_SuperBee, &OffersManager::SuperBeeCancel); }
    /// The refusal of that kind; nothing for a kind that is no boost.
    void Deny(Offer offer);

    void HoneyX3Appear();
    void GoldenFlowersAppear();
    void SuperBeeAppear();

    void ChestAppear();
    /// Hides the chest's icon, unless another chest stands on the field.
    void ChestCancel();
    /// Offers the field's first chest, if there is one.
    void ChestPress();
    /// The same a moment later.
    Routine AppearChestAgain();

    /// Calls the first super bee that is away, or dismisses the first that is here.
    void ToggleSuperBee(bool bEnable);

    /// Shuffles the list.
    template <class T>
    static void RandomList(std::vector<T>& list) {
        const int count = static_cast<int>(list.size());
        for (int i = 0; i < count; ++i) std::swap(list[i], list[Random::Range(i, count)]);
    }

    // Set by the scene.
    Ref<OfferParameters> UIOffer_HoneyX3, UIOffer_GoldenFlowers, UIOffer_SuperBee, UIOffer_Chest;
    /// Inactive until an offer calls them.
    std::vector<Ref<BeeStats>> superBee;

private:
    void OnStart() override;

    Routine KeepSuggestIE();
    bool OfferStands() const;
    void SuggestNext();
    void StartBoost(OfferParameters& icon, RoutineHandle& countdown, float seconds, MyDelegate end);
    Routine TimerEffectLeftIE(MyDelegate Delegate, float timer, Ref<Label> timerText);
    void Withdraw(OfferParameters& icon, MyDelegate cancel);

    /// The icons of the three boosts.
    std::vector<Ref<OfferParameters>> allParameters;
    /// Those still to be suggested in this round, the next first.
    std::vector<Ref<OfferParameters>> randomParameterses;
    RoutineHandle HoneyX3AllowCT, GoldenFlowersAllowCT, SuperBeeAllowCT;
};
