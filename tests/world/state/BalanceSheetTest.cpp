/*
 * Feeds the balance sheet made-up CSV tables and checks which cell a getter reads, what happens
 * past a table's edge, how a cell's text becomes a number and when a table is parsed again. The
 * tables encode their own coordinates, so an expected value such as 2603 reads as row 26, column
 * 3. The sheet is a singleton and takes the world from the game's stats, so the calls to
 * SetWorld() decide the column.
 */
#include <fmt/format.h>

#include "support/EngineTest.h"
#include "world/state/SingletoneBalanceSheet.h"
#include "world/state/SingletoneMain.h"

namespace {

/// Each cell holds 100 times its row plus its column, so that an answer tells where it was read.
std::string TellingTable(int rows, int columns, std::string_view lineEnd = "\n") {
    std::string text;
    for (int row = 0; row < rows; ++row) {
        text += "label";
        // The label fills column 0, so row 2 of a table with four columns reads
        // "label,201,202,203".
        for (int column = 1; column < columns; ++column) text += fmt::format(",{}", 100 * row + column);
        text += lineEnd;
    }
    return text;
}

class BalanceSheetTest : public EngineTest {
protected:
    SingletoneBalanceSheet& sheet = SingletoneBalanceSheet::I();
};

TEST_F(BalanceSheetTest, EachGetterReadsItsRowAndTheWorldsColumn) {
    const std::string table = TellingTable(250, 6);
    sheet.SetCellHealthCSV(table);
    sheet.SetEggHealthCSV(table);
    sheet.SetFlowerCSV(table);
    sheet.SetListOfChansesCSV(table);
    EXPECT_EQ(sheet.GetSurptizeReward(4, 2), 15402) << "without a game state, the given world counts";

    SingletoneMain::Stats().SetWorld(3);
    EXPECT_FLOAT_EQ(sheet.GetHealthForCell(2), 503 * 1.2f);
    EXPECT_EQ(sheet.GetFlowerLevel(21), 2603);
    // The argument asks for world 1, yet column 3 is read: once there are stats, their world wins
    // over the argument. The nine chances lie below each other in rows 28 to 36.
    EXPECT_THAT(sheet.GetListOfChanses(1), testing::ElementsAre(2803, 2903, 3003, 3103, 3203, 3303, 3403, 3503, 3603));

    // The row of each rarity's first level. Higher levels follow downwards, so Epic at level 6 is
    // row 79 + 5 = 84. EndEgg shares its row with Common.
    const std::pair<EggRare, float> firstRows[] = {
        {EggRare::Common, 7},     {EggRare::Uncommon, 31},  {EggRare::Rare, 55},    {EggRare::Epic, 79},
        {EggRare::Legends, 103},  {EggRare::Mythical, 175}, {EggRare::Divine, 199}, {EggRare::Enchanted, 223},
        {EggRare::Surprize, 127}, {EggRare::EndEgg, 7}};
    for (auto [rarity, row] : firstRows) EXPECT_EQ(sheet.GetHealthForEgg(1, rarity, 1), 100 * row + 3);

    EXPECT_EQ(sheet.GetHealthForEgg(6, EggRare::Epic, 1), 8403);
    SingletoneMain::Stats().SetWorld(1);
    // In world 1 this egg has a fixed price of 300; the table's own cell would have given 8401.
    EXPECT_EQ(sheet.GetHealthForEgg(6, EggRare::Epic, 1), 300);
}

TEST_F(BalanceSheetTest, BeyondATableItsLastRowAndColumnServe) {
    sheet.SetFlowerCSV(TellingTable(10, 4, "\r\n"));
    sheet.SetUpdatesCSV(TellingTable(18, 4, "\r\n"));
    SingletoneMain::Stats().SetWorld(2'000'000'000);
    // Level 21 would be row 26, but the table ends at row 9 and column 3. The carriage return
    // behind that last column must not spoil the number.
    EXPECT_EQ(sheet.GetFlowerLevel(21), 903);
    EXPECT_EQ(sheet.GetPriceUpdateForWorkerSpeed(2), 1502);
    // Upgrade prices run along the row by level rather than by world: level 2 reads column 2, and
    // level 10 falls back to the last column, 3.
    EXPECT_EQ(sheet.GetPriceUpdateForWorkerSpeed(10), 1503);
    EXPECT_EQ(sheet.GetPriceUpdateForWorkerCapacity(1), 1) << "a missing upgrade row";
    EXPECT_EQ(TimesLogged("ITS "), 0);
}

TEST_F(BalanceSheetTest, ACellIsAFiniteNumberWithAPointOrItIsLoggedAndAnswersZero) {
    // The comma in "1,5" ends the cell, so it is a plain 1 and no error. 1e39 is well formed but
    // too large for a float. The four cases that answer zero are the four that get logged.
    const std::pair<std::string_view, float> cases[] = {{"+5", 5},  {" -2.5 ", -2.5f}, {"1e3", 1000}, {"12 petals", 0},
                                                        {"1,5", 1}, {"+-5", 0},        {"1e39", 0},   {"", 0}};
    for (const auto& [cell, value] : cases) {
        sheet.SetFlowerCSV(fmt::format("Level,{}", cell));
        // Flower level 21 is row 26, so level -5 is row 0, the only row here.
        EXPECT_EQ(sheet.GetFlowerLevel(-5), value) << cell;
    }
    EXPECT_EQ(TimesLogged("ITS 12 petals"), 1);
    EXPECT_EQ(TimesLogged("ITS "), 4);
}

TEST_F(BalanceSheetTest, ATableIsReadAnewOnceItsTextIsSetAgain) {
    sheet.SetFlowerCSV(TellingTable(30, 4));
    // This read has to come between the two texts: without it, a sheet that held on to its first
    // parse would pass unnoticed.
    EXPECT_EQ(sheet.GetFlowerLevel(20), 2501);
    sheet.SetFlowerCSV("Level,7");
    EXPECT_EQ(sheet.GetFlowerLevel(20), 7);
}

}  // namespace
