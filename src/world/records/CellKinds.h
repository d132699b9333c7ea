#pragma once

#include <boost/describe/enum.hpp>

// Saves hold these values, so they never change.

enum class CellState {
    NotDiscovered,
    Closed,
    Opened,
    Flower,
    Prop,
    Egg,
    EndEgg,
    EndEggOpened,
    PortableBeeBase,
    OfferChest,
    UnactivePortableBeeBase,
    ChestNotReady,
    OfferHoneyX3,
    OfferGoldenFlower,
    OfferSuperBee,
    Crystal,
    /// Nothing shown, while an egg is set up by hand.
    Empty = 999,
};
BOOST_DESCRIBE_ENUM(CellState, NotDiscovered, Closed, Opened, Flower, Prop, Egg, EndEgg, EndEggOpened, PortableBeeBase,
                    OfferChest, UnactivePortableBeeBase, ChestNotReady, OfferHoneyX3, OfferGoldenFlower, OfferSuperBee,
                    Crystal, Empty)

/// A chest or the marker of a timed offer: what neither a save nor a designed layout can put on a cell.
constexpr bool IsOfferState(CellState state) {
    return state == CellState::OfferChest || (state >= CellState::OfferHoneyX3 && state <= CellState::OfferSuperBee);
}

/// Common to Enchanted have the values of the bee rarities that they hatch.
enum class EggRare {
    Common = -1,
    Uncommon,
    Rare,
    Epic,
    Legends,
    Mythical,
    Divine,
    Enchanted,
    Surprize,
    EndEgg,
    /// Still to be rolled.
    NotSetted = 99,
    /// No egg at all.
    Empty = 100,
};
BOOST_DESCRIBE_ENUM(EggRare, Common, Uncommon, Rare, Epic, Legends, Mythical, Divine, Enchanted, Surprize, EndEgg,
                    NotSetted, Empty)

enum class Offer { None = -1, Flower, HoneyX3, SuperBee, Chest };
BOOST_DESCRIBE_ENUM(Offer, None, Flower, HoneyX3, SuperBee, Chest)
