/*
 * Searches outwards from the goal over opened cells and keeps, for each cell reached, the cost and
 * the next cell towards the goal. Cell states are read during construction only, so a cell that
 * opens later needs a new Routes.
 */
#include "playtest/Routes.h"

#include <deque>
#include <limits>

#include "platform/scene/Transform.h"
#include "world/field/Cell.h"
#include "world/field/Field.h"

namespace {

constexpr float kNoWay = std::numeric_limits<float>::infinity();

bool CanFlyOver(const Cell& cell) { return cell.CurrentCellState() > CellState::Closed; }

/// A player goes round what would open a panel, and rather round a prop than past it.
float CostOfCrossing(const Cell& cell) {
    // One such cell costs more than three plain ones, so a detour of up to three is preferred. A
    // prop costs less than one extra cell.
    const CellState state = cell.CurrentCellState();
    if (IsOfferState(state) || state == CellState::UnactivePortableBeeBase) return 3.5f;
    return state == CellState::Prop ? 1.3f : 1;
}

}  // namespace

Routes::Routes(const Cell& goal) : steps{{&goal, {0, &goal}}} {
    for (std::deque<const Cell*> open{&goal}; !open.empty(); open.pop_front()) {
        const Cell& cell = *open.front();
        const float cost = steps.at(&cell).cost + (&cell == &goal ? 1 : CostOfCrossing(cell));
        for (const auto [row, position] : Field::NeighboursOf({cell.CellRow(), cell.CurrentCellInfo.CellPos})) {
            const Cell* neighbour = Field::Instance->ReturnCell(row, position);
            // Only a strictly cheaper way is taken, which ends the search. The queue is not sorted
            // by cost, so a cell may enter it again.
            if (!neighbour || !CanFlyOver(*neighbour) || CostFrom(*neighbour) <= cost) continue;
            steps[neighbour] = {cost, &cell};
            open.push_back(neighbour);
        }
    }
}

float Routes::CostFrom(const Cell& from) const {
    const auto step = steps.find(&from);
    if (step == steps.end()) return kNoWay;
    return step->second.cost;
}

const Cell& Routes::NextFrom(const Cell& from) const {
    const auto step = steps.find(&from);
    return step == steps.end() ? from : *step->second.next;
}

std::vector<Cell*> Routes::AllCells() {
    std::vector<Cell*> cells;
    for (const auto& row : Field::Instance->CellsRow) {
        for (const Ref<Cell>& cell : row) cells.push_back(cell.Get());
    }
    return cells;
}

const Cell& Routes::CellUnder(Vec3 point) {
    // Closed cells count as infinitely far. The field must hold at least one cell, as the minimum
    // of an empty range is undefined.
    return *std::ranges::min(AllCells(), {}, [&](const Cell* cell) {
        return CanFlyOver(*cell) ? SquaredLength(cell->GetTransform().Position() - point) : kNoWay;
    });
}
