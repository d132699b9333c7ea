#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "world/records/CellKinds.h"

class OfferParameters;

/// Holds the four offer icons, and starts the level with the timed ones hidden.
class UIOffers final : public Component {
public:
    // Both do nothing for a kind without an icon.
    void ShowOffer(Offer offer, bool show) const;
    void Activate(Offer offer) const;
    /// The icons of the three timed offers.
    std::vector<Ref<OfferParameters>> GetAllParameters() const { return {HoneyX3, GoldenFlowers, SuperBee}; }

    Ref<OfferParameters> HoneyX3, GoldenFlowers, SuperBee, Chest;

private:
    void OnStart() override;
    OfferParameters* IconOf(Offer offer) const;
};
