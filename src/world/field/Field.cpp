/*
 * Builds the board of hexagonal cells, anew or from the saved records, and answers searches over
 * it. Init claims Instance, works out the spacing and then chooses between GenerateGrid and
 * LoadGrid, which both place cells through PlaceCell. CellsRow holds the cells row by row, and the
 * searches and Snapshot read it. Snapshot feeds both the saved state and the designed layouts that
 * DesignedRecordFor later consults.
 */
#include "world/field/Field.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "world/bees/AgentMover.h"
#include "world/field/Cell.h"
#include "world/level/GameMode.h"
#include "world/state/SingletoneBalanceSheet.h"
#include "world/state/SingletoneMain.h"

namespace {

// Indexed by row: row 0 starts Opened, row 1 as Flower and row 2 Closed. GenerateGrid leaves later
// rows in their initial state.
constexpr std::array kFirstRowStates{CellState::Opened, CellState::Flower, CellState::Closed};

constexpr int kFirstCrystalWorld = 6;
constexpr int kCrystalCells = 4;
constexpr int kFirstCrystalRow = 2, kLastCrystalRow = 18;

/// Chests and offers never appear this near to the player, who would walk into them unawares.
constexpr float kClearOfPlayer = 3;

bool IsClearOfPlayer(const Cell& cell) {
    const Vec3 player = GameMode::I().PlayerMover->GetTransform().Position();
    return glm::distance(cell.GetTransform().Position(), player) > kClearOfPlayer;
}

auto InState(CellState state) {
    return [state](const Cell& cell) { return cell.CurrentCellState() == state; };
}

// Needs a non-empty list, since it indexes with a random number from 0 to size - 1.
template <class T>
const T& AnyOf(const std::vector<T>& items) {
    return items[Random::Range(0, static_cast<int>(items.size()))];
}

}  // namespace

template <class Match>
Cell* Field::FirstCell(Match matches) const {
    for (const auto& row : CellsRow) {
        for (const Ref<Cell>& cell : row) {
            if (matches(*cell)) return cell.Get();
        }
    }
    return nullptr;
}

template <class Match>
std::vector<Cell*> Field::AllCells(Match matches) const {
    std::vector<Cell*> found;
    for (const auto& row : CellsRow) {
        for (const Ref<Cell>& cell : row) {
            if (matches(*cell)) found.push_back(cell.Get());
        }
    }
    return found;
}

void Field::Init() {
    if (Instance && Instance != this) return GetObject().Destroy();
    Instance = this;
    // Must come before either grid method, because LocalPositionOf uses vert and horiz.
    CalculateGridNumbers();
    SingletoneMain::Stats().CurrentCellsInfoList.empty() ? GenerateGrid() : LoadGrid();
}

void Field::CalculateGridNumbers() {
    // Spacing of hexagons with a corner on top, cellSize being the distance from centre to corner.
    // A cellSize of 2 puts rows 3 apart and cells about 3.46 apart.
    vert = 1.5f * cellSize;
    horiz = std::numbers::sqrt3_v<float> * cellSize;
}

// Shifts odd rows by half a cell. With a cellSize of 2, position 2 in row 1 lies at x 8.66 and z
// 3.
Vec3 Field::LocalPositionOf(Place place) const {
    const float shift = place.row % 2 == 0 ? 0 : horiz / 2;
    return {horiz * static_cast<float>(place.position) + shift, 0, vert * static_cast<float>(place.row)};
}

Cell& Field::PlaceCell(Place place) {
    const Vec3 position = GetTransform().TransformPoint(LocalPositionOf(place));
    Cell& cell = cellPrefab.Instantiate(position, GetTransform().Rotation(), &GetObject()).Require<Cell>();
    cell.SetCellRow(place.row);
    cell.CurrentCellInfo.CellPos = place.position;
    // Appends to the last row, so the caller has to start that row first.
    CellsRow.back().emplace_back(cell);
    return cell;
}

void Field::GenerateGrid() {
    Log::Info("Generated grid");
    const std::vector<std::vector<int>> shape = BoardShape();
    for (int row = 0; row < std::ssize(shape); ++row) {
        CellsRow.emplace_back();
        for (int position : shape[row]) {
            Cell& cell = PlaceCell({row, position});
            if (row < std::ssize(kFirstRowStates)) cell.SetCurrentCellState(kFirstRowStates[row]);
        }
    }
    ChooseCrystalCells();
}

void Field::ChooseCrystalCells() const {
    GameplayStats& stats = SingletoneMain::Stats();
    // Places already drawn are kept, and earlier worlds get none.
    if (stats.World() < kFirstCrystalWorld || !stats.CrystalCellList.empty()) return;
    for (int i = 0; i < kCrystalCells; ++i) {
        // at() throws when the board has no such row, so worlds with crystals need rows up to 18.
        const auto& row = CellsRow.at(Random::Range(kFirstCrystalRow, kLastCrystalRow + 1));
        stats.CrystalCellList.push_back(AnyOf(row)->CurrentCellInfo);
    }
}

void Field::LoadGrid() {
    for (const std::vector<CellInfo>& row : SingletoneMain::Stats().CurrentCellsInfoList) {
        CellsRow.emplace_back();
        for (const CellInfo& saved : row) {
            Cell& cell = PlaceCell({saved.CellRow, saved.CellPos});
            cell.loadInit = true;
            cell.CurrentCellInfo = saved;
            // The state precedes the amounts because SetPollen starts a refill only if the cell is
            // already a Flower. Offers do not survive a load; their cells come back Opened.
            cell.SetCurrentCellState(IsOfferState(saved.CurrentCellState) ? CellState::Opened : saved.CurrentCellState);
            cell.SetHealth(saved.health);
            cell.SetEggHealth(saved.eggHealth);
            cell.SetPollen(saved.pollen);
            // Goes last: while it is set, SetHealth ignores the value it is given.
            cell.SkipInitValues = true;
        }
    }
}

std::vector<std::vector<CellInfo>> Field::Snapshot() const {
    std::vector<std::vector<CellInfo>> rows;
    for (const auto& row : CellsRow) {
        std::vector<CellInfo>& records = rows.emplace_back();
        for (const Ref<Cell>& cell : row) records.push_back(cell->Snapshot());
    }
    return rows;
}

void Field::SaveToInfoList() const { SingletoneMain::Stats().CurrentCellsInfoList = Snapshot(); }

Cell* Field::ReturnCell(int row, int number) const {
    if (row < 0 || row >= std::ssize(CellsRow)) return nullptr;
    for (const Ref<Cell>& cell : CellsRow[row]) {
        // Compares CellPos instead of indexing, since the positions in a row need not start at 0.
        if (cell->CurrentCellInfo.CellPos == number) return cell.Get();
    }
    return nullptr;
}

Cell* Field::ReturnChestNotReady() const {
    return FirstCell(
        [](const Cell& cell) { return cell.CurrentCellState() == CellState::ChestNotReady && IsClearOfPlayer(cell); });
}

Cell* Field::ReturnChestCell() const { return FirstCell(InState(CellState::OfferChest)); }

Cell* Field::ReturnCellForOffer(Offer currentOffer) const {
    const std::vector<Cell*> candidates = AllCells([](const Cell& cell) {
        return cell.CellRow() != 0 && IsClearOfPlayer(cell) && cell.CurrentCellState() == CellState::Opened &&
               cell.CurrentCellInfo.LoopSpawn <= 0;
    });
    // Cells designed for this offer win over the others, which serve only when no such cell is
    // left.
    std::vector<Cell*> preferred = candidates;
    std::erase_if(preferred, [&](const Cell* cell) { return cell->CurrentCellInfo.onlyForOffer != currentOffer; });
    if (!preferred.empty()) return AnyOf(preferred);
    return candidates.empty() ? nullptr : AnyOf(candidates);
}

std::vector<Cell*> Field::ReturnFlowerCells() const { return AllCells(InState(CellState::Flower)); }

int Field::ReturnClosedCells() const {
    // Relies on the order of CellState: every state up to Closed counts as unopened.
    const auto unopened = [](const Cell& cell) { return cell.CurrentCellState() <= CellState::Closed; };
    return static_cast<int>(AllCells(unopened).size());
}

void Field::MakeAvalableCellAround(const Cell& centerCell) const {
    for (const auto [row, position] : NeighboursOf({centerCell.CellRow(), centerCell.CurrentCellInfo.CellPos})) {
        if (Cell* neighbour = ReturnCell(row, position)) neighbour->SetCurrentCellState(CellState::Closed);
    }
}

const CellInfo* Field::DesignedRecordFor(const CellInfo& cell) const {
    const IdAndLevel* layout = CustomLevelsSo.ReturnLevel(SingletoneMain::Stats().World());
    return layout ? layout->RecordFor(cell) : nullptr;
}

void Field::OpenAllCells() const {
    // No honey is spent, yet DefineCell raises the counters as for a paid cell.
    for (Cell* cell : AllCells([](const Cell& cell) { return cell.CellRow() > 1; })) cell->DefineCell();
}

void Field::SetEpicHealth300Point() const {
    Cell* cell = ReturnCell(3, 5);
    if (!cell || SingletoneMain::Stats().World() != 1) return;
    cell->MaxEggHealth = SingletoneBalanceSheet::kFixedEggPrice;
    // The clamp needs the new maximum: a dearer egg comes down to it, a cheaper one keeps its
    // price.
    cell->SetEggHealth(std::clamp(cell->EggHealth(), 0.0f, cell->MaxEggHealth));
}

void Field::SaveCustomLevel() {
    IdAndLevel layout{.ID = SingletoneMain::Stats().World()};
    for (std::vector<CellInfo>& records : Snapshot()) layout.Rows.push_back({std::move(records)});
    // The old layout goes first, as ReturnLevel returns the first match and would otherwise keep
    // finding it.
    std::erase_if(CustomLevelsSo.CustomLevels, [&](const IdAndLevel& old) { return old.ID == layout.ID; });
    CustomLevelsSo.CustomLevels.push_back(std::move(layout));
}
