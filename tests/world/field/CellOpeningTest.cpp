/*
 * Follows a closed cell from paying its price to what it turns into, and checks the three sources
 * of that decision: the rules of a row, the random roll and a stored layout. Payment is exercised
 * through contact, by Touch or by a bee placed near the border, while the decision is mostly
 * exercised by calling DefineCell directly. The pop-up and shrink animations used on the field's
 * objects are covered at the end.
 */
#include "playtest/Routes.h"
#include "world/field/AppearTween.h"
#include "world/field/CellTest.h"

using enum CellState;

namespace {

using CellOpeningTest = CellTest;

TEST_F(CellOpeningTest, TakesItsPriceOverTwoSecondsAndClosesItsNeighbours) {
    BootWith([](GameplayStats& stats) { stats._honey = 1000; });
    Cell& cell = CellAt(2, 6);
    cell.SetHealth(300);
    int openings = 0;
    Cell::OnCellOpened.Subscribe(cell, [&] { ++openings; });

    Touch(cell, 1);
    // The price is spread evenly over two seconds, so half of 300 is left after the first.
    EXPECT_NEAR(cell.Health(), 150, 0.1f);
    EXPECT_EQ(cell.healthText->GetColor(), kYellow);
    Touch(cell, 1);
    EXPECT_EQ(openings, 1);
    EXPECT_EQ(cell.CurrentCellState(), Closed) << "it is decided at the next contact";
    // Touch runs at least one frame even for 0 seconds, which supplies the one contact that
    // decides the cell.
    Touch(cell, 0);
    EXPECT_NEAR(Stats().Honey(), 700, 0.1f);
    EXPECT_NE(cell.CurrentCellState(), Closed);
    // (3, 5) borders the opened cell and becomes Closed, while (3, 4) does not and stays
    // undiscovered. (1, 5) borders it too but is a flower already and must not be closed again.
    EXPECT_EQ(CellAt(3, 5).CurrentCellState(), Closed);
    EXPECT_EQ(CellAt(3, 4).CurrentCellState(), NotDiscovered);
    EXPECT_EQ(CellAt(1, 5).CurrentCellState(), Flower);
    EXPECT_EQ(Stats().SumCostCounter, Balance().GetHealthForCell(3));
}

TEST_F(CellOpeningTest, TheLastHoneyStaysInTheCell) {
    BootWith([](GameplayStats& stats) { stats._honey = 5; });
    Cell& cell = CellAt(2, 6);
    cell.SetHealth(40);
    // One second would take 40 / 2 = 20, but only 5 are there: the cell gets exactly those, 40 - 5
    // = 35, and the honey stops at 0 rather than below it.
    Touch(cell, 1);
    EXPECT_EQ(Stats().Honey(), 0);
    EXPECT_NEAR(cell.Health(), 35, 1e-3f);
    EXPECT_TRUE(Shows("Not enough honey!"));
}

TEST_F(CellOpeningTest, EveryKindOfCellLetsThePlayerOpenItsClosedNeighbours) {
    for (CellState state : {Flower, Prop, UnactivePortableBeeBase, PortableBeeBase}) {
        BootWith([](GameplayStats& stats) { stats._honey = 1e6; });
        Cell& stand = MakeCell(2, 6, state);
        Pass(1.2f);
        // Arriving from the side of the closed cell, the bee does not come over the middle of its own.
        PutPlayerAt(Lerp(stand.GetTransform().Position(), CellAt(3, 6).GetTransform().Position(), 0.47f));
        Pass(2.5f);
        EXPECT_NE(CellAt(3, 6).CurrentCellState(), Closed) << static_cast<int>(state);
    }
}

TEST_F(CellOpeningTest, TheFirstWorldKeepsItsGuaranteesOnceAndItsChestsForEachLoad) {
    BootWith();
    // The return type is spelled out because a deduced one would drop the reference and copy the
    // cell.
    const auto define = [](int row, int position) -> Cell& {
        CellAt(row, position).DefineCell();
        return CellAt(row, position);
    };
    const std::pair<int, EggRare> eggs[] = {{3, EggRare::Common}, {5, EggRare::Legends}, {17, EggRare::Mythical}};
    for (auto [row, rarity] : eggs) {
        EXPECT_EQ(define(row, 5).CurrentCellState(), Egg);
        EXPECT_EQ(CellAt(row, 5).EggRareType, rarity);
    }
    EXPECT_TRUE(Stats().FirstGarantyCommonEgg && Stats().MiddleGarantyCommonBee && Stats().LastGarantyCommonEgg);
    for (int row : {4, 11, 18}) EXPECT_EQ(define(row, 5).CurrentCellState(), ChestNotReady);
    EXPECT_NE(define(4, 6).CurrentCellState(), ChestNotReady);
    EXPECT_EQ(define(10, 6).CurrentCellState(), UnactivePortableBeeBase);
    EXPECT_EQ(define(20, 6).CurrentCellState(), EndEgg);

    // The guarantee flags are saved, so row 17 does not grant its Mythical egg again. The chest of
    // a row is granted anew after each load, and so row 4 gives another.
    QuitAndBoot();
    EXPECT_EQ(define(4, 7).CurrentCellState(), ChestNotReady);
    EXPECT_NE(define(17, 6).EggRareType, EggRare::Mythical);
}

TEST_F(CellOpeningTest, TheRollGivesEachKindItsShare) {
    BootWith();
    std::map<CellState, float> percent;
    constexpr int kRolls = 2000;
    for (int i = 0; i < kRolls; ++i) {
        CellAt(8, 5).DefineCell();
        // Each roll adds 100 / 2000 = 0.05, so the sums are percentages directly.
        percent[CellAt(8, 5).CurrentCellState()] += 100.0f / kRolls;
        Step();
    }
    const std::map<CellState, float> shares{
        {Opened, 6.9}, {Prop, 16.7}, {Egg, 12.5}, {Flower, 62.9}, {ChestNotReady, 1}};
    // The sizes are compared before the loop, because operator[] adds a kind that never came up
    // and would hide its absence.
    EXPECT_EQ(percent.size(), shares.size());
    for (auto [state, share] : shares) EXPECT_NEAR(percent[state], share, 2.5f);
}

TEST_F(CellOpeningTest, ALayoutDecidesWhereItHasARecordAndTheRowRulesElsewhere) {
    BootWith();
    CellAt(5, 5).SetPickEggRareType(EggRare::Epic);
    CellAt(5, 6).SetPickEggRareType(EggRare::Rare);
    CellAt(5, 6).SetEggHealth(80);
    CellAt(4, 6).DebugSettupCurrentCell(OfferSuperBee);
    CellAt(5, 5).SaveCustomLevel();
    // The layout is taken out here because the next boot builds a new field, into which it is then
    // put back.
    CustomLevelsSO layouts = Field::Instance->CustomLevelsSo;
    // Rows 0 to 5 stay, so (20, 6) has no record any more, and erasing the front of row 4 removes
    // that of (4, 4). Both must fall back to their row's rule: the end egg and the chest.
    layouts.CustomLevels.back().Rows.resize(6);
    layouts.CustomLevels.back().Rows[4].Line.erase(layouts.CustomLevels.back().Rows[4].Line.begin());

    BootWith();
    Field::Instance->CustomLevelsSo = layouts;
    for (auto [row, position] : {std::pair(5, 5), {5, 6}, {4, 6}, {4, 4}, {20, 6}}) CellAt(row, position).DefineCell();
    // Only (5, 6) was given an egg health of its own, 80; (5, 5) gets 300 for its Epic egg. The
    // offer recorded at (4, 6) comes back as a plain Opened cell.
    EXPECT_EQ(CellAt(5, 5).EggHealth(), 300);
    EXPECT_EQ(CellAt(5, 6).EggHealth(), 80);
    EXPECT_EQ(CellAt(5, 6).CurrentCellInfo.LoopSpawn, 2);
    EXPECT_EQ(CellAt(4, 6).CurrentCellState(), Opened);
    EXPECT_EQ(CellAt(4, 4).CurrentCellState(), ChestNotReady);
    EXPECT_EQ(CellAt(20, 6).CurrentCellState(), EndEgg);
}

TEST_F(CellOpeningTest, EveryShippedLayoutIsWholeAndEndsInTheEndEgg) {
    BootWith();
    const std::vector<IdAndLevel>& layouts = Field::Instance->CustomLevelsSo.CustomLevels;
    ASSERT_FALSE(layouts.empty());
    for (const IdAndLevel& layout : layouts) {
        EXPECT_GT(layout.ID, 1);
        for (const Cell* cell : Routes::AllCells()) {
            const CellInfo* designed = layout.RecordFor(cell->CurrentCellInfo);
            // The equality cannot include the state: row 2 is Closed on a new board, while its
            // record must be beyond Closed.
            ASSERT_TRUE(designed && *designed == cell->CurrentCellInfo && designed->CurrentCellState > Closed);
            // Comparing the two conditions checks both directions: the last row holds nothing but
            // end eggs, and no other row holds one.
            EXPECT_EQ(designed->CurrentCellState == EndEgg, cell->CellRow() == Field::kLastRow);
        }
    }
}

TEST_F(CellOpeningTest, PoppingTwiceOrShrinkingAwayLeavesAnObjectItsSize) {
    BootWith();
    Transform& thing = SceneObject::Create("Thing").GetTransform();
    thing.SetLocalScale(2);
    Cell::AppearAnim(&thing);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("No AppearTween Component on Thing found!"));
    Pass(0.3f);
    // This call comes 0.3 seconds after the first, which may still be growing the object. The
    // final size must be the original 2, not the size reached so far.
    Cell::AppearAnim(&thing);
    Pass(1);
    EXPECT_EQ(thing.LocalScale(), Vec3(2));

    // Shrinking ends with the object inactive and its scale restored, so that showing it again
    // needs no resizing.
    CellAt(0, 6).DisappearAnimation(thing);
    Pass(1.1f);
    EXPECT_FALSE(thing.GetObject().Active());
    EXPECT_EQ(thing.LocalScale(), Vec3(2));
}

}  // namespace
