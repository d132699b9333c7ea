/*
 * Brings a loaded progress record back within playable limits and collects a name for each kind of
 * fault. Counters, roster and crystals are mended independently; the field needs its steps in
 * order. Its cells are first sorted into complete rows, then mended one by one, and only then are
 * the end egg and the edge of the opened ground checked, since both judge by the states of other
 * cells. Values go through Require, which writes and reports only on a difference, so sound ones
 * stay untouched.
 */
#include "world/state/SaveRepair.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "world/field/Board.h"
#include "world/records/GameplayStats.h"

namespace {

// These limits lie far beyond what play or the designers' tables give: they tell nonsense from progress.
constexpr int kTopUpgradeLevel = 1'000'000;
// Bees beyond this count are dropped, lowest rarity first.
constexpr int kMostBees = 2'500;
constexpr float kWeakestFactor = 0.1f, kStrongestModifier = 100;
constexpr float kHighestPrice = 1e12f;
constexpr float kMostOpenedCells = 10'000;

constexpr int kNoLimit = std::numeric_limits<int>::max();

/// Every board starts with these rows, and they never change: the way in, and the flowers that pay for the rest.
constexpr CellState kEntranceRows[] = {CellState::Opened, CellState::Flower};

using CellRows = std::vector<std::vector<CellInfo>>;

Board::Place PlaceOf(const CellInfo& cell) { return {cell.CellRow, cell.CellPos}; }

// Relies on the order of CellState: NotDiscovered and Closed are the two lowest values, and
// whatever lies above them counts as open.
bool IsOpen(const CellInfo& cell) { return cell.CurrentCellState > CellState::Closed; }

bool HoldsEndEgg(const CellInfo& cell) {
    return cell.CurrentCellState == CellState::EndEgg || cell.CurrentCellState == CellState::EndEggOpened;
}

// Searches by CellPos instead of indexing, because a row may be incomplete or in another order.
// The pointer goes stale once its row grows; a place without a record gives nullptr.
CellInfo* CellAt(CellRows& rows, Board::Place place) {
    if (place.row < 0 || place.row >= std::ssize(rows)) return nullptr;
    const auto found = std::ranges::find(rows[place.row], place.position, &CellInfo::CellPos);
    return found == rows[place.row].end() ? nullptr : &*found;
}

class Repair {
public:
    explicit Repair(GameplayStats& stats) : stats(stats) {}

    std::set<std::string_view> Run() {
        MendCounters();
        MendRoster();
        MendCrystalCells();
        if (!stats.CurrentCellsInfoList.empty()) MendField();
        return faults;
    }

private:
    // Sets the value and notes the fault only if it differs. The set keeps each name once, however
    // many values share it, and the names are literals, so the views outlive the Repair object.
    template <class T>
    void Require(std::string_view what, T& value, T sound) {
        if (value == sound) return;
        value = sound;
        faults.insert(what);
    }

    /// A value outside the range becomes `fallback`.
    template <class T>
    void Within(std::string_view what, T& value, T low, T high, T fallback) {
        // Written as a negated "inside" test so that NaN, which fails both comparisons, counts as
        // outside.
        if (!(value >= low && value <= high)) Require(what, value, fallback);
    }

    /// A value outside the range becomes its nearer end; NaN the lower one.
    template <class T>
    void Clamp(std::string_view what, T& value, T low, T high) {
        // With limits 1 and 5, a 9 becomes 5 and a 0 becomes 1. NaN is not above `high`, so it
        // takes `low`.
        Within(what, value, low, high, value > high ? high : low);
    }

    void MendCounters();
    void MendRoster();
    void MendBee(BeeData& bee);
    void MendEnchantment(Enchantment& enchantment, int& level);
    bool IsOnBoard(const CellInfo& cell) const;
    void MendCrystalCells();
    void MendField();
    bool SortCellsIntoRows();
    void MendCell(CellInfo& cell);
    void MendEndEgg();
    void MendFrontier();

    GameplayStats& stats;
    // For each row of the board, the positions that exist in it.
    const std::vector<std::vector<int>> shape = Board::Shape();
    std::set<std::string_view> faults;
};

void Repair::MendCounters() {
    for (float* amount : {&stats._pollen, &stats._honey, &stats._crystals, &stats.SumCostCounter}) {
        Clamp("an amount", *amount, 0.0f, GameplayStats::kLargestAmount);
    }
    Clamp("the world", stats._world, 1, kNoLimit);
    for (int* level : {&stats.PlayerSpeed, &stats.HoneyConversionRate, &stats.WorkerSpeed, &stats.WorkerCapacity}) {
        Clamp("an upgrade level", *level, 1, kTopUpgradeLevel);
    }
    Clamp("a counter", stats.OpenedCellCount, 0.0f, kMostOpenedCells);
    // The count is kept as a float but must be whole: 12.7 becomes 12. The clamp before it has
    // already removed NaN and infinity.
    Require("a counter", stats.OpenedCellCount, std::floor(stats.OpenedCellCount));
    Clamp("a counter", stats.EggForSavingSpawned, 0, kNoLimit);
    for (TutorialStatus* status : {&stats.MergeTutorialStatus, &stats.EnchantTutorialStatus}) {
        // An unknown status counts as Finished, so a damaged value does not start a tutorial over.
        Within("a tutorial", *status, TutorialStatus::NotActivated, TutorialStatus::Finished, TutorialStatus::Finished);
    }
}

void Repair::MendRoster() {
    std::vector<BeeDataPtr>& roster = stats.BeesData;
    // Null records go first, because MendBee and the sort both dereference each entry.
    if (std::erase(roster, nullptr) > 0) faults.insert("a bee without a record");
    for (const BeeDataPtr& bee : roster) MendBee(*bee);
    if (std::ssize(roster) <= kMostBees) return;
    // Runs after the rarities are mended; otherwise a bee marked `none`, which is 9999, would sort
    // to the top. Of 2,600 bees the 100 at the end go, and equal rarities keep their order.
    std::ranges::stable_sort(roster, std::greater(), &BeeData::BeeLevel);
    roster.resize(kMostBees);
    faults.insert("the number of bees");
}

void Repair::MendBee(BeeData& bee) {
    // The value `none` belongs to the enum but has no place in the tables by rarity, so it is
    // replaced too.
    if (!IsRarity(bee.BeeLevel)) Require("a bee's rarity", bee.BeeLevel, BeeRareType::Common);
    MendEnchantment(bee.Enchantment1, bee.EchantLevel1);
    MendEnchantment(bee.Enchantment2, bee.EchantLevel2);
    for (float* factor : {&bee.MoveSpeedModifier, &bee.HarvestSpeedModifier, &bee.ExctractionPollarModifier,
                          &bee.ConversionHoneyModifier, &bee.TeamSpeedModifier, &bee.TeamConversionModifier}) {
        // These are factors, so the neutral value is 1. The lower limit also keeps zero out of
        // HarvestSpeedModifier, which is used as a divisor.
        Within("a bee's modifier", *factor, kWeakestFactor, kStrongestModifier, 1.0f);
    }
    for (float* extra : {&bee.CapacityAdd, &bee.AutoGenerateHoney}) {
        // For these two, 0 means no extra, so it is both the lower limit and the fallback.
        Within("a bee's modifier", *extra, 0.0f, kStrongestModifier, 0.0f);
    }
}

void Repair::MendEnchantment(Enchantment& enchantment, int& level) {
    // The kind is settled before the level, because it decides which levels are valid. A Super one
    // must have 6, Empty must have 1, and an ordinary one is held to 1 to 5, so a 9 becomes 5.
    Within("an enchantment", enchantment, Enchantment::Empty, Enchantment::Super_Businessman, Enchantment::Empty);
    if (IsSuper(enchantment)) return Require("an enchantment's level", level, kSuperEnchantmentLevel);
    Clamp("an enchantment's level", level, 1, enchantment == Enchantment::Empty ? 1 : kTopEnchantmentLevel);
}

bool Repair::IsOnBoard(const CellInfo& cell) const {
    // The row is checked before it is used as an index into `shape`.
    return cell.CellRow >= 0 && cell.CellRow < std::ssize(shape) &&
           std::ranges::count(shape[cell.CellRow], cell.CellPos) > 0;
}

void Repair::MendCrystalCells() {
    // A crystal on the far tip would take the place of the end egg.
    const auto misplaced = [this](const CellInfo& cell) { return !IsOnBoard(cell) || cell.CellRow == Board::kLastRow; };
    // A misplaced crystal is removed, not moved to another cell.
    if (std::erase_if(stats.CrystalCellList, misplaced) > 0) faults.insert("a crystal's place");
}

void Repair::MendField() {
    if (!SortCellsIntoRows()) {
        // An emptied list makes the level start generate a field. The opening totals described the
        // lost cells, so they restart with it.
        stats.CurrentCellsInfoList.clear();
        stats.SumCostCounter = stats.OpenedCellCount = 0;
        faults.insert("the field, which lacks cells and is generated anew");
        return;
    }
    for (std::vector<CellInfo>& row : stats.CurrentCellsInfoList) {
        for (CellInfo& cell : row) MendCell(cell);
    }
    MendEndEgg();
    MendFrontier();
}

/// Keeps the first record of each place of the board. False when a place has none.
bool Repair::SortCellsIntoRows() {
    CellRows rows(shape.size());
    for (const std::vector<CellInfo>& row : stats.CurrentCellsInfoList) {
        for (const CellInfo& cell : row) {
            // Goes by the place written in the record, not by the list that held it, so a cell
            // stored in the wrong row moves to its own.
            if (IsOnBoard(cell) && !CellAt(rows, PlaceOf(cell))) rows[cell.CellRow].push_back(cell);
        }
    }
    // Kept cells are all on the board and distinct, so a row of the right length has every place
    // filled.
    if (!std::ranges::equal(rows, shape, {}, std::ranges::size, std::ranges::size)) return false;
    // CellInfo compares by place alone, so this replaces the field just when a record was moved or
    // dropped.
    Require("a cell's place", stats.CurrentCellsInfoList, rows);
    return true;
}

void Repair::MendCell(CellInfo& cell) {
    CellState& state = cell.CurrentCellState;
    if (cell.CellRow < std::ssize(kEntranceRows)) {
        // Row 0 is forced to Opened and row 1 to Flower.
        Require("a cell's state", state, kEntranceRows[cell.CellRow]);
        Require("a counter", cell.LoopSpawn, 0);
    }
    // CellState::Empty is 999, above Crystal, so a cell saved in that state also goes back to
    // NotDiscovered.
    Within("a cell's state", state, CellState::NotDiscovered, CellState::Crystal, CellState::NotDiscovered);
    // A level within the board's range is kept even if it differs from the row; a cell in row 4
    // with level 0 gets 5.
    Within("a cell's level", cell.Level, 1, Board::kLastRow + 1, cell.CellRow + 1);

    const bool namesNoEgg = cell.EggRare == EggRare::EndEgg || cell.EggRare == EggRare::Empty;
    // EndEgg and Empty are valid on a cell that shows no ordinary egg, but not in state Egg.
    // NotSetted lies outside the range yet equals the fallback, so it passes without a fault.
    if (state == CellState::Egg || !namesNoEgg) {
        Within("an egg's rarity", cell.EggRare, EggRare::Common, EggRare::Surprize, EggRare::NotSetted);
    }
    // A price that nobody could ever pay is waived.
    for (float* price : {&cell.health, &cell.eggHealth}) Within("a price", *price, 0.0f, kHighestPrice, 0.0f);
    Clamp("an amount", cell.pollen, 0.0f, GameplayStats::kLargestAmount);
    Clamp("a counter", cell.LoopSpawn, 0, kNoLimit);
    Within("a cell's offer", cell.onlyForOffer, Offer::None, Offer::Chest, Offer::None);
}

/// A world whose far tip has been opened without giving an end egg could never be left, so it is opened once more.
void Repair::MendEndEgg() {
    CellRows& rows = stats.CurrentCellsInfoList;
    // Taking the front needs the complete rows that SortCellsIntoRows has established.
    CellInfo& tip = rows[Board::kLastRow].front();
    const auto anyEndEgg = [](const std::vector<CellInfo>& row) { return std::ranges::any_of(row, HoldsEndEgg); };
    if (IsOpen(tip) && std::ranges::none_of(rows, anyEndEgg)) {
        // Runs before MendFrontier, which turns the tip to Closed if a neighbour is open, so it
        // can be reached again.
        Require("the end egg", tip.CurrentCellState, CellState::NotDiscovered);
    }
}

/// Only opening a cell discovers its neighbours, so one that was left out would stay out of reach for good.
void Repair::MendFrontier() {
    CellRows& rows = stats.CurrentCellsInfoList;
    const auto isOpenPlace = [&rows](Board::Place place) {
        const CellInfo* cell = CellAt(rows, place);
        return cell && IsOpen(*cell);
    };
    for (std::vector<CellInfo>& row : rows) {
        for (CellInfo& cell : row) {
            // Closing a cell does not make it open, so the result spreads no further and the order
            // of visits does not matter. Neighbours without a record count as not open.
            if (!IsOpen(cell) && std::ranges::any_of(Board::NeighboursOf(PlaceOf(cell)), isOpenPlace)) {
                Require("the edge of the opened ground", cell.CurrentCellState, CellState::Closed);
            }
        }
    }
}

}  // namespace

std::set<std::string_view> RepairProgress(GameplayStats& stats) { return Repair(stats).Run(); }
