#include "world/field/Board.h"

#include <algorithm>

namespace Board {

std::vector<std::vector<int>> Shape(int columns, int rowCount) {
    // How many positions the first row is cut back by on either side, before the board starts to widen.
    constexpr int kTipTrim = 6;

    std::vector<std::vector<int>> rows(rowCount);
    int leftTrim = kTipTrim, rightTrim = kTipTrim;
    bool narrowing = false, rightsTurn = false;
    for (std::vector<int>& positions : rows) {
        narrowing |= rightTrim <= 0;
        if (rightTrim > 0) rightsTurn = !rightsTurn;
        (rightsTurn ? rightTrim : leftTrim) += narrowing ? 1 : -1;
        for (int k = std::max(leftTrim, 0); k < columns - std::max(rightTrim, 0); ++k) positions.push_back(k);
    }
    return rows;
}

std::array<Place, 6> NeighboursOf(Place place) {
    const auto [r, p] = place;
    const int d = r % 2 == 0 ? -1 : 1;
    return {{{r, p - 1}, {r, p + 1}, {r + 1, p}, {r + 1, p + d}, {r - 1, p}, {r - 1, p + d}}};
}

}  // namespace Board
