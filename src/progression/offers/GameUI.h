#pragma once

#include "platform/scene/Component.h"
#include "world/records/CellKinds.h"

class UIOfferPanel;

/// Holds the five reward panels.
class UIRewardPanels final : public Component {
public:
    Ref<UIOfferPanel> ChestPanel, CartPanel, SuperBeePanel, GoldenFlowerPanel, HoneyX3Panel;
};

/// How the field finds the interface of the level scene.
class GameUI final : public Component {
public:
    /// Anything but the four kinds of offer gives the panel of the second base and its cart.
    UIOfferPanel& GetOfferPanel(Offer OfferType) const {
        switch (OfferType) {
            case Offer::Flower: return *UIOfferPanels->GoldenFlowerPanel;
            case Offer::HoneyX3: return *UIOfferPanels->HoneyX3Panel;
            case Offer::SuperBee: return *UIOfferPanels->SuperBeePanel;
            case Offer::Chest: return *UIOfferPanels->ChestPanel;
            default: return *UIOfferPanels->CartPanel;
        }
    }

    Ref<UIRewardPanels> UIOfferPanels;
};
