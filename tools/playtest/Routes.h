#pragma once

#include <map>
#include <vector>

#include "platform/core/Math.h"

class Cell;

/// The ways over the opened part of the field to one cell, as a player would see them from above.
class Routes {
public:
    /// `goal` may itself be closed.
    explicit Routes(const Cell& goal);

    /// How many cells' worth of flying it takes from `from`; infinite when there is no way.
    float CostFrom(const Cell& from) const;
    /// The neighbour to fly to next; `from` itself at the goal, or when there is no way.
    const Cell& NextFrom(const Cell& from) const;

    static std::vector<Cell*> AllCells();
    /// The opened cell that `point` is over, or else the nearest one.
    static const Cell& CellUnder(Vec3 point);

private:
    struct Step {
        float cost;
        const Cell* next;
    };
    std::map<const Cell*, Step> steps;
};
