/*
 * Hides the timed icons at the start of the level and passes each later request on to the icon of
 * the offer's kind.
 */
#include "progression/offers/UIOffers.h"

#include "progression/offers/OfferParameters.h"

void UIOffers::OnStart() {
    for (Offer offer : {Offer::HoneyX3, Offer::SuperBee, Offer::Flower}) ShowOffer(offer, false);
}

// Null stands for a kind without an icon, so callers must test the answer before using it.
OfferParameters* UIOffers::IconOf(Offer offer) const {
    switch (offer) {
        case Offer::Flower: return GoldenFlowers.Get();
        case Offer::HoneyX3: return HoneyX3.Get();
        case Offer::SuperBee: return SuperBee.Get();
        case Offer::Chest: return Chest.Get();
        default: return nullptr;
    }
}

void UIOffers::ShowOffer(Offer offer, bool show) const {
    if (OfferParameters* icon = IconOf(offer)) icon->ShowOffer(show);
}

void UIOffers::Activate(Offer offer) const {
    if (OfferParameters* icon = IconOf(offer)) icon->Activate();
}
