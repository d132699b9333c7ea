#pragma once

#include "platform/scene/Component.h"
#include "world/records/BeeData.h"

class BeeCraftMainPanel;
class Button;
class Image;
class Label;
class SelectedBeeIcon;

/// The window that offers to raise a freshly merged bee by one more rarity. It is open while its object is active.
class UIUpgradeCraftedBee final : public Component {
public:
    void OnKrystalClick();
    void OnAdButtonClick();
    void OnNoThanksClick();

    /// Set before the window is shown.
    BeeDataPtr craftedBeedata;

    // Set by the scene.
    Ref<Image> AlphaBackground;
    Ref<Transform> CenterPart, Button;
    /// The bee as it is, and as it would be.
    Ref<SelectedBeeIcon> beeicon, beeToBeIcon;
    Ref<::Button> KrystalButton;
    Ref<Label> KrystalPrice;
    Ref<::BeeCraftMainPanel> BeeCraftMainPanel;

private:
    void OnEnable() override;
    void SetPrice();
    void OnAdFinished(bool success);
    /// Does nothing once the window has closed, so that one offer gives one upgrade.
    void UpgradeBee(float price);

    float UpgradePrice = 0;
};
