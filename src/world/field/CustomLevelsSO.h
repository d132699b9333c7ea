#pragma once

#include <vector>

#include "world/records/CellInfo.h"

/// The designed records of one row of the field.
struct Rows {
    std::vector<CellInfo> Line;
};
BOOST_DESCRIBE_STRUCT(Rows, (), (Line))

/// A designed layout: what each cell of one world becomes when it is opened.
struct IdAndLevel {
    /// The designed record for the place of `cell`; null when the layout lacks it.
    const CellInfo* RecordFor(const CellInfo& cell) const;

    /// The world's number.
    int ID = 0;
    std::vector<::Rows> Rows;
};
BOOST_DESCRIBE_STRUCT(IdAndLevel, (), (ID, Rows))

/// The designed layouts. A world without one is left to the row rules and the dice.
struct CustomLevelsSO {
    /// Null when that world has no layout.
    const IdAndLevel* ReturnLevel(int level) const;

    std::vector<IdAndLevel> CustomLevels;
};
BOOST_DESCRIBE_STRUCT(CustomLevelsSO, (), (CustomLevels))
