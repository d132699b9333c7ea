#pragma once

#include <array>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"
#include "world/field/Board.h"
#include "world/field/CustomLevelsSO.h"

class Cell;

/// The board of the current world: rows of hexagons along +z, the odd ones shifted half a pitch to the right.
class Field final : public Component {
public:
    /// From a hexagon's centre to its points.
    static constexpr float cellSize = 1.8f;
    static constexpr int kLastRow = Board::kLastRow;

    using Place = Board::Place;

    static inline Ref<Field> Instance;

    /// Registers the field and builds the board: from the saved rows if there are any, else anew.
    void Init();
    void CalculateGridNumbers();
    void GenerateGrid();
    void LoadGrid();
    /// Writes every cell's present record into the progress.
    void SaveToInfoList() const;

    /// The positions of each row of a whole board, including its empty last row.
    std::vector<std::vector<int>> BoardShape() const { return Board::Shape(xHorizontal, yVertical); }
    /// Where the cell at `place` stands, relative to the field.
    Vec3 LocalPositionOf(Place place) const;
    static std::array<Place, 6> NeighboursOf(Place place) { return Board::NeighboursOf(place); }

    // A query that finds nothing answers null.
    Cell* ReturnCell(int row, int number) const;
    /// The first waiting chest that the player is not standing by.
    Cell* ReturnChestNotReady() const;
    Cell* ReturnChestCell() const;
    bool HasChestCells() const { return ReturnChestCell() != nullptr; }
    /// A random free cell away from the player, if possible one that is meant for this kind of offer.
    Cell* ReturnCellForOffer(Offer currentOffer) const;
    std::vector<Cell*> ReturnFlowerCells() const;
    /// How many cells are still closed or undiscovered.
    int ReturnClosedCells() const;

    /// Turns the undiscovered neighbours into closed cells.
    void MakeAvalableCellAround(const Cell& centerCell) const;
    /// What this world's layout holds for the place of `cell`; null without a layout or a record.
    const CellInfo* DesignedRecordFor(const CellInfo& cell) const;

    // Designer tools.
    void OpenAllCells() const;
    void SetEpicHealth300Point() const;
    /// Makes the present board the layout of the current world.
    void SaveCustomLevel();

    Template cellPrefab;
    int xHorizontal = Board::kColumns;
    int yVertical = Board::kRows;
    CustomLevelsSO CustomLevelsSo;

    /// The cells of each row, in the order in which they were placed.
    std::vector<std::vector<Ref<Cell>>> CellsRow;
    /// The rows that have given their guaranteed chest since the scene was loaded.
    std::vector<int> requiredChestList;

private:
    Cell& PlaceCell(Place place);
    void ChooseCrystalCells() const;
    std::vector<std::vector<CellInfo>> Snapshot() const;
    template <class Match>
    Cell* FirstCell(Match matches) const;
    template <class Match>
    std::vector<Cell*> AllCells(Match matches) const;

    /// Between rows, and between neighbours in a row.
    float vert = 2.7f;
    float horiz = 3.1176915f;
};
