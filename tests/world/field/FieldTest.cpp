/*
 * Checks the board as a whole: its shape, the crystal cells of later worlds, the cells offers may
 * use, what a reload restores, and that the bee stays on opened ground. Tests shape the board with
 * ClearWayTo and MakeCell and several then walk through Routes::AllCells, so a wrong state in an
 * unrelated cell is caught as well. Those that boot twice compare values noted before the reload
 * with the field built after it.
 */
#include "platform/ui/Label.h"
#include "play/PlayTest.h"
#include "playtest/Routes.h"

using enum CellState;

namespace {

using FieldTest = PlayTest;

TEST_F(FieldTest, ANewBoardIsADiamondWhoseNeighboursTouch) {
    BootWith();
    const Field& field = *Field::Instance;
    ASSERT_EQ(field.CellsRow.size(), 22u);
    // The rows grow from 1 cell at row 0 to 11 at row 10 and shrink again to 1 at row 20. Row 21
    // exists but is empty: 11 - 11 = 0.
    for (int row = 0; row < 22; ++row) EXPECT_EQ(std::ssize(field.CellsRow[row]), 11 - std::abs(10 - row));

    for (const Cell* cell : Routes::AllCells()) {
        const int row = cell->CellRow();
        EXPECT_EQ(cell->CurrentCellState(), row == 0 ? Opened : row == 1 ? Flower : row == 2 ? Closed : NotDiscovered);
        for (const auto [r, p] : Field::NeighboursOf({row, cell->CurrentCellInfo.CellPos})) {
            const Cell* neighbour = field.ReturnCell(r, p);
            // NeighboursOf also names places beyond the edge of the board, for which ReturnCell
            // gives null.
            if (!neighbour) continue;
            EXPECT_NEAR(glm::distance(cell->GetTransform().Position(), neighbour->GetTransform().Position()), 3.118,
                        1e-3);
        }
    }
    EXPECT_TRUE(field.ReturnCell(10, 1) && field.ReturnCell(10, 11) && field.ReturnCell(20, 6));
    EXPECT_FALSE(field.ReturnCell(-1, 6) || field.ReturnCell(22, 6) || field.ReturnCell(10, 0));
    EXPECT_THAT(Stats().CrystalCellList, testing::IsEmpty());
}

TEST_F(FieldTest, FromWorldSixOnFourCellsTurnOutToBeCrystals) {
    BootWith([](GameplayStats& stats) { stats.SetWorld(6); });
    // A copy is kept because the reload must bring back the same four cells instead of drawing new
    // ones.
    const std::vector<CellInfo> chosen = Stats().CrystalCellList;
    ASSERT_EQ(chosen.size(), 4u);
    QuitAndBoot();
    EXPECT_EQ(Stats().CrystalCellList, chosen);

    Field::Instance->OpenAllCells();
    for (const Cell* cell : Routes::AllCells()) {
        // The test holds in both directions: a chosen cell is a crystal, and a cell that was not
        // chosen is none.
        EXPECT_EQ(cell->CurrentCellState() == Crystal, std::ranges::count(chosen, cell->CurrentCellInfo) > 0);
    }
}

TEST_F(FieldTest, OffersGoToFreeCellsAwayFromThePlayerAndPreferTheirOwn) {
    BootWith();
    EXPECT_EQ(Field::Instance->ReturnCellForOffer(Offer::Flower), nullptr);
    ClearWayTo(6);
    PutPlayerAt(CellAt(2, 6).GetTransform().Position());
    // A pending LoopSpawn means an egg is still to come back here, so row 3 is no free cell. Row 2
    // has the player over it, which leaves rows 4 to 6 for the offers.
    CellAt(3, 6).CurrentCellInfo.LoopSpawn = 1;
    CellAt(5, 6).SetOpenCellForOffer(Offer::SuperBee);

    std::set<int> rows;
    for (int i = 0; i < 60; ++i) {
        rows.insert(Field::Instance->ReturnCellForOffer(Offer::Flower)->CellRow());
        EXPECT_EQ(Field::Instance->ReturnCellForOffer(Offer::SuperBee), &CellAt(5, 6));
    }
    // Row 5 is in the set although it was opened for the SuperBee offer: that offer prefers it,
    // but others may still use it.
    EXPECT_THAT(rows, testing::ElementsAre(4, 5, 6));
}

TEST_F(FieldTest, AReloadInMidWorldBringsTheFieldBack) {
    BootWith();
    ClearWayTo(7);
    MakeCell(2, 5, Prop);
    MakeCell(3, 5, OfferSuperBee);
    MakeCell(4, 5, ChestNotReady);
    CellAt(2, 7).SetHealth(7);
    MakeCell(5, 5, Opened).SetPickEggRareType(EggRare::Rare);
    CellAt(5, 5).SetEggHealth(33);
    CellAt(1, 5).SetPollen(1);
    // Both cells have two eggs to come. The Rare one is laid during the reload, leaving 1, while
    // Legends is too high a rarity to come back, so its count drops to 0.
    for (auto [row, rarity] : {std::pair(6, EggRare::Rare), {7, EggRare::Legends}}) {
        CellAt(row, 6).CurrentCellInfo.EggRare = rarity;
        CellAt(row, 6).CurrentCellInfo.LoopSpawn = 2;
    }
    std::vector<CellState> expected;
    for (const Cell* cell : Routes::AllCells()) {
        // Just two cells may change state across the reload: the offer at (3, 5) is dropped, and
        // the egg due at (6, 6) is laid.
        expected.push_back(cell == &CellAt(3, 5) ? Opened : cell == &CellAt(6, 6) ? Egg : cell->CurrentCellState());
    }

    QuitAndBoot();
    // Long enough for a refill that should never have started to wipe the prices.
    Pass(14);

    std::vector<CellState> states;
    for (const Cell* cell : Routes::AllCells()) states.push_back(cell->CurrentCellState());
    EXPECT_EQ(states, expected);
    EXPECT_EQ(CellAt(2, 7).healthText->Text(), "<sprite=1> 7");
    // The maximum is the 7 still owed, not the cell's first price.
    EXPECT_EQ(CellAt(2, 7).MaxHealth, 7);
    EXPECT_EQ(CellAt(5, 5).healthText->Text(), "<sprite=1> 33");
    EXPECT_EQ(CellAt(5, 5).EggRareType, EggRare::Rare);
    EXPECT_EQ(CellAt(9, 6).healthText->Text(), "");
    EXPECT_EQ(CellAt(1, 5).Pollen(), CellAt(1, 5).MaxPollen);
    EXPECT_EQ(CellAt(6, 6).CurrentCellInfo.LoopSpawn, 1) << "a waiting egg comes back at once";
    EXPECT_GT(CellAt(6, 6).EggHealth(), 0);
    EXPECT_EQ(CellAt(7, 6).CurrentCellInfo.LoopSpawn, 0);
}

TEST_F(FieldTest, NoDragTakesTheBeeOffTheOpenedGround) {
    BootWith();
    ClearWayTo(5);
    MakeCell(2, 5, Opened);
    MakeCell(3, 4, Prop);
    Pass(1.5f);
    EXPECT_TRUE(CellAt(3, 4).FenceL->Active());
    EXPECT_FALSE(CellAt(3, 4).FenceR->Active());

    for (int degrees = 0; degrees < 360; degrees += 15) {
        // The start changes with the angle: 0, 15, 30 and 45 degrees leave 0, 3, 2 and 1 modulo 4,
        // so the drags begin in rows 2, 5, 4 and 3 in turn. Row 2 starts from the side cell at
        // position 5.
        PutPlayerAt(CellAt(2 + degrees % 4, degrees % 4 == 0 ? 5 : 6).GetTransform().Position());
        const Vec3 direction = Euler({0, degrees, 0}) * kForward;
        finger.Press({270, 300});
        finger.Drag(Vec2(270, 300) + Vec2(direction.x, direction.z) * 150.0f);
        for (int frame = 0; frame < 100 && Pilot::BeePosition().z > 0; ++frame) {
            finger.Step();
            const Vec3 nearestOpened = Routes::CellUnder(Pilot::BeePosition()).GetTransform().Position();
            // The distance is checked on each frame rather than at the end, so a bee that slips
            // out and returns is caught too.
            ASSERT_LT(glm::distance(Pilot::BeePosition(), nearestOpened), Field::cellSize + 0.1f) << degrees;
        }
    }
}

}  // namespace
