#pragma once

#include "services/ads/PlacementType.h"
#include "world/records/CellKinds.h"

/// Flower, HoneyX3 and SuperBee: the offers that come by the clock and grant a boost.
constexpr bool IsTimedOffer(Offer offer) { return offer >= Offer::Flower && offer <= Offer::SuperBee; }

// The placements of a timed offer, which stand in the order of the offers.

constexpr PlacementType PlacementOf(Offer offer) {
    return PlacementType{static_cast<int>(PlacementType::get_golden_flower) + static_cast<int>(offer)};
}

constexpr PlacementType RefusalPlacementOf(Offer offer) {
    return PlacementType{static_cast<int>(PlacementType::reject_golden_flower) + static_cast<int>(offer)};
}
