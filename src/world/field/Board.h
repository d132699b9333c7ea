#pragma once

#include <array>
#include <vector>

/// The geometry of the field, apart from any scene: a hexagon cut from a rectangle of places.
namespace Board {

inline constexpr int kColumns = 12, kRows = 22;
/// The row of the far tip, which holds the end egg.
inline constexpr int kLastRow = 20;

struct Place {
    int row;
    int position;

    bool operator==(const Place&) const = default;
};

/// The positions of each row, including the empty last one.
std::vector<std::vector<int>> Shape(int columns = kColumns, int rowCount = kRows);
/// Left, right, the two in the next row, the two in the row before. Some may lie off the board.
std::array<Place, 6> NeighboursOf(Place place);

}  // namespace Board
