/*
 * Finds balance numbers in tables held as text. Each query turns a level into a row by a fixed
 * offset and takes the world, or the upgrade level, as the column. Split cuts a text on first use
 * and keeps views into it, so text and rows must be replaced together. Lookup then picks the
 * nearest existing cell and ParseFloatValue reads its number.
 */
#include "world/state/SingletoneBalanceSheet.h"

#include <array>

#include "platform/core/NumberText.h"

#include "world/state/SingletoneMain.h"

namespace {

// The row of a level is the level plus one of these.
constexpr int kCellHealthRow = 3;
constexpr int kFlowerRow = 5;
// Added to the rarity's block: a Common egg of level 1 is in row 1 + 8 - 2 = 7, counted from 0.
constexpr int kEggRow = -2;
constexpr int kSurpriseRewardRow = 150;

// Nine rows, 28 to 36, one for each chance.
constexpr int kFirstChanceRow = 28;
constexpr int kChanceCount = 9;
constexpr float kCellHealthFactor = 1.2f;

/// Where a rarity's rows begin in the egg table.
int EggBlock(EggRare rarity) {
    // Ordered as EggRare from Common, which is -1 and so sits at index 0. The surprise egg is next
    // to last, and EndEgg shares the block of Common.
    constexpr std::array kBlocks{8, 32, 56, 80, 104, 176, 200, 224, 128, 8};
    return rarity >= EggRare::Common && rarity <= EggRare::EndEgg ? kBlocks[static_cast<int>(rarity) + 1] : 0;
}

int CurrentWorldOr(int world) { return SingletoneMain::Exist() ? SingletoneMain::Stats().World() : world; }

// Keeps empty pieces, so "1,,2" gives three and later columns do not shift. A text without the
// separator gives one piece.
std::vector<std::string_view> SplitAt(char separator, std::string_view text) {
    std::vector<std::string_view> pieces;
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    pieces.push_back(text);
    return pieces;
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r";
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    // If nothing but blanks was there, the search finds no position, and npos + 1 wraps to 0,
    // which gives an empty view.
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

template <class T>
const T& Nearest(const std::vector<T>& items, int index) {
    // Needs at least one item: with none, the upper limit of the clamp would be -1, below the
    // lower.
    return items[std::clamp(index, 0, static_cast<int>(items.size()) - 1)];
}

}  // namespace

float SingletoneBalanceSheet::GetHealthForCell(int level) {
    const int world = SingletoneMain::Stats().World();
    return Lookup(Split(cellHealthCSV, cellHealthRows), level + kCellHealthRow, world) * kCellHealthFactor;
}

float SingletoneBalanceSheet::GetHealthForEgg(int level, EggRare eggRare, int world) {
    // Replaced before the fixed-price test, so that test also judges by the world being played.
    world = CurrentWorldOr(world);
    if (IsFixedPriceEgg(level, eggRare, world)) return kFixedEggPrice;
    return Lookup(Split(eggHealthCSV, eggHealthRows), level + EggBlock(eggRare) + kEggRow, world);
}

float SingletoneBalanceSheet::GetSurptizeReward(int level, int world) {
    return Lookup(Split(eggHealthCSV, eggHealthRows), level + kSurpriseRewardRow, CurrentWorldOr(world));
}

std::vector<float> SingletoneBalanceSheet::GetListOfChanses(int world) {
    std::vector<float> chances;
    for (int row = kFirstChanceRow; row < kFirstChanceRow + kChanceCount; ++row) {
        chances.push_back(Lookup(Split(ListOfChansesCSV, ListOfChansesRows), row, CurrentWorldOr(world)));
    }
    return chances;
}

float SingletoneBalanceSheet::GetFlowerLevel(int level) {
    return Lookup(Split(flowerCSV, flowerRows), level + kFlowerRow, SingletoneMain::Stats().World());
}

float SingletoneBalanceSheet::GetDataFromUpdateCSV(int UpdateCoeffIdx, int Lvl) {
    const Table& rows = Split(updatesCSV, updatesRows);
    // A missing row answers 1 here, because Lookup would otherwise take the last row, which
    // belongs to another upgrade.
    if (UpdateCoeffIdx >= std::ssize(rows) || rows[UpdateCoeffIdx].empty()) return 1;
    return Lookup(rows, UpdateCoeffIdx, Lvl);
}

const SingletoneBalanceSheet::Table& SingletoneBalanceSheet::Split(const std::string& text, Table& rows) {
    // Rows already cut are reused until Replace clears them.
    if (!rows.empty()) return rows;
    for (std::string_view line : SplitAt(LineSeperater, text)) {
        std::vector<std::string_view>& cells = rows.emplace_back(SplitAt(FieldSeperator, line));
        // A spreadsheet pads its rows to one length and ends the file with a line break; neither is a last value.
        while (!cells.empty() && Trimmed(cells.back()).empty()) cells.pop_back();
    }
    while (!rows.empty() && rows.back().empty()) rows.pop_back();
    return rows;
}

float SingletoneBalanceSheet::Lookup(const Table& rows, int row, int column) {
    // Guards both calls of Nearest below, since a table or a single row may be empty.
    if (rows.empty() || Nearest(rows, row).empty()) return ParseFloatValue("");
    // In a row of four values, column 9 reads the fourth.
    return ParseFloatValue(Trimmed(Nearest(Nearest(rows, row), column)));
}

float SingletoneBalanceSheet::ParseFloatValue(std::string_view value) {
    // Text that is not a number is logged and counts as 0.
    if (const std::optional<float> number = NumberText::ParseFloat(value)) return *number;
    Log::Info("ITS " + std::string(value));
    return 0;
}
