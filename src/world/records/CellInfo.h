#pragma once

#include <boost/describe/class.hpp>

#include "world/records/CellKinds.h"

/// The saved record of one cell. Two records are equal when they are of the same place.
struct CellInfo {
    CellInfo() = default;
    explicit CellInfo(::EggRare rare) : EggRare(rare), onlyForOffer(Offer::None) {}

    bool operator==(const CellInfo& other) const { return CellRow == other.CellRow && CellPos == other.CellPos; }

    int CellRow = 0;
    int CellPos = 0;
    /// Row + 1; selects rows of the balance tables.
    int Level = 0;
    CellState CurrentCellState = CellState::NotDiscovered;
    ::EggRare EggRare{};
    /// Honey still needed to open the closed cell.
    float health = 0;
    float pollen = 0;
    /// Honey still needed to open the egg.
    float eggHealth = 0;
    /// How many more times the egg comes back after it is opened.
    int LoopSpawn = 0;
    /// The offer kind that prefers this cell.
    Offer onlyForOffer{};
};
BOOST_DESCRIBE_STRUCT(CellInfo, (),
                      (CellRow, CellPos, Level, CurrentCellState, EggRare, health, pollen, eggHealth, LoopSpawn,
                       onlyForOffer))
