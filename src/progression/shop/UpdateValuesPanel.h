#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "progression/shop/Upgrades.h"

class AppearMenuPart;
class Button;
class Label;
class RedCircleCheck;
namespace Brevant {
class AdButton;
}

/// The upgrade shop, which freezes the game while it is open. It slides by the `AppearMenuPart` on its own object, and
/// stays active when closed, to keep its badge up to date.
class UpdateValuesPanel final : public Component {
public:
    void OpenClosePanels();

    // Each buys one level with honey, if there is enough.
    void TryUpdatePlayerSpeed() { TryBuy(Upgrades::kPlayerSpeed); }
    void TryUpdateConversionRate() { TryBuy(Upgrades::kHoneyConversion); }
    void TryUpdateWorkerSpeed() { TryBuy(Upgrades::kWorkerSpeed); }
    void TryUpdateWorkerCapacity() { TryBuy(Upgrades::kWorkerCapacity); }

    // Each gives one level for nothing, when an advertisement was watched to its end.
    void UpdatePlayerSpeed(bool bSuccess) { Reward(Upgrades::kPlayerSpeed, bSuccess); }
    void UpdateConversionRate(bool bSuccess) { Reward(Upgrades::kHoneyConversion, bSuccess); }
    void UpdateWorkerSpeed(bool bSuccess) { Reward(Upgrades::kWorkerSpeed, bSuccess); }
    void UpdateWorkerCapacity(bool bSuccess) { Reward(Upgrades::kWorkerCapacity, bSuccess); }

    /// Refreshes every label, with a click, and then what can be afforded.
    void UpdateTexts();
    /// Refreshes the buy buttons and the badge.
    void CheckAvalable();
    void UpdateAdsButtons();

    Event<const Upgrade&> OnUpgraded;

    // Set by the scene.
    /// Parts that slide away while the shop is open.
    std::vector<Ref<AppearMenuPart>> Backgroundhide;
    /// The present multipliers.
    Ref<Label> PlayerSpeed, HoneyConversionRate, WorkerSpeed, WorkerCapacity;
    Ref<Label> PlayerSpeedPrice, HoneyConversionRatePrice, WorkerSpeedPrice, WorkerCapacityPrice;
    Ref<Button> PlayerSpeedButton, HoneyConversionRateButton, WorkerSpeedButton, WorkerCapacityButton;
    Ref<Brevant::AdButton> adPlayerSpeedButton, adHoneyConversionRateButton, adWorkerSpeedButton,
        adWorkerCapacityButton;
    Ref<RedCircleCheck> redCircleCheck;

private:
    /// An upgrade with its controls.
    struct Row {
        const Upgrade& upgrade;
        Label& multiplier;
        Label& price;
        Button& buy;
        Brevant::AdButton& watch;
        void (UpdateValuesPanel::*onWatched)(bool);
    };

    void OnStart() override;

    std::array<Row, 4> Rows() const;
    Routine FollowHoney();
    void OnNewRewardedLoaded() { UpdateAdsButtons(); }
    void TryBuy(const Upgrade& upgrade);
    void Reward(const Upgrade& upgrade, bool earned);
    void Raise(const Upgrade& upgrade);

    Ref<AppearMenuPart> mainAppear;
    /// What stands before each multiplier.
    std::string LocaledString;
    bool opened = false;
};
