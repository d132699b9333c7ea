/*
 * Checks the crops of a cell, flowers and crystals: how much a pick gives, when they empty and
 * refill, how large they stand, and which material the world gives the cell around them. MakeCell
 * plants the crop and Touch picks it frame by frame, so the expected amounts follow from the time
 * in contact. Cell::SpawnGolden is static and is therefore set before MakeCell, to decide which
 * flower is planted.
 */
#include "platform/render/MeshRenderer.h"
#include "world/field/CellTest.h"
#include "world/field/PickFlowerColor.h"
#include "world/field/SetMaterialWorld.h"

namespace {

using CellFlowerTest = CellTest;

TEST_F(CellFlowerTest, GivesFullPortionsUntilEmptyAndRefillsAfterTheLastPick) {
    struct Case {
        int row;
        bool golden;
        int picks;
        float divisor, refillSeconds;
    };
    // The divisor is a little below the number of picks, so the last pick finds less than a
    // portion left and must still give a whole one. Two picks of full / 1.9 yield about 1.05 times
    // the flower's content.
    for (const Case& c : {Case{1, false, 2, 1.9f, 12.5f}, {15, false, 4, 3.9f, 25}, {1, true, 4, 3.9f, 25}}) {
        BootWith();
        Cell::SpawnGolden = c.golden;
        Cell& cell = MakeCell(c.row, 5, CellState::Flower);
        Pass(1);
        EXPECT_EQ(cell.FlowerStand->Require<PickFlowerColor>().goldenFlower->Active(), c.golden);
        const float full = cell.Pollen();
        int emptied = 0;
        Cell::OnFlowerPicked.Subscribe(cell, [&] { ++emptied; });

        // The first pick comes at once and later ones about 0.42 seconds apart, so n picks take n
        // - 1 gaps: two need 0.42 seconds, plus 0.05 of margin.
        Touch(cell, 0.42f * static_cast<float>(c.picks - 1) + 0.05f);
        EXPECT_FLOAT_EQ(Stats().Pollen(), static_cast<float>(c.picks) * full / c.divisor);
        EXPECT_EQ(cell.Flower->GetTransform().LocalScale(), Vec3(0));
        // Contact with the empty flower goes on almost until the refill. It must neither report a
        // second emptying nor put the refill off, which falls due between this touch and the end
        // of the Pass below.
        Touch(cell, c.refillSeconds - 0.5f);
        EXPECT_EQ(cell.Pollen(), 0);
        EXPECT_EQ(emptied, 1);
        Pass(0.6f);
        EXPECT_EQ(cell.Pollen(), cell.MaxPollen);
    }
}

TEST_F(CellFlowerTest, AFullCropGrowsFromHalfToTwiceItsModelsSizeWithItsLevel) {
    struct Case {
        CellState state;
        bool golden;
        float scale;
    };
    // The size runs from 0.5 to 2 in 21 steps, and the first level stands one step up: 0.5 + 1.5 /
    // 21, about 0.571. A golden flower has the full 2 even in row 0.
    constexpr float kFirstLevel = 0.5f + 1.5f / 21;
    for (const Case& c : {Case{CellState::Flower, false, kFirstLevel},
                          {CellState::Flower, true, 2},
                          {CellState::Crystal, false, kFirstLevel}}) {
        // With no bee near to pick it.
        BootWith([](GameplayStats& stats) { stats.BeesData = {}; });
        PutPlayerAt(CellAt(10, 6).GetTransform().Position());
        Cell::SpawnGolden = c.golden;
        Cell& cell = MakeCell(0, 6, c.state);
        Pass(1);
        const SceneObject& model = c.state == CellState::Flower ? *cell.Flower : *cell.CrystalGO;
        EXPECT_FLOAT_EQ(model.GetTransform().LocalScale().x, c.scale) << static_cast<int>(c.state) << c.golden;
    }
}

TEST_F(CellFlowerTest, AFlowerWobblesWhenItIsPickedAndNotBefore) {
    BootWith([](GameplayStats& stats) { stats.BeesData = {}; });
    PutPlayerAt(CellAt(10, 6).GetTransform().Position());
    Cell& cell = MakeCell(1, 5, CellState::Flower);
    const MeshRenderer& bloom = *cell.FlowerStand->Require<PickFlowerColor>().renderer;
    const auto bumpedFrom = [&] { return Vec3(bloom.SharedMaterial()->GetVector("_ImpactOrigin")); };
    Pass(1);
    EXPECT_EQ(bumpedFrom(), Vec3(0));
    // A single frame of contact makes one pick. It puts the impact one unit above the bloom and
    // restarts the material's time, which is why that is still below 0.1.
    Touch(cell, kFrame);
    EXPECT_EQ(bumpedFrom(), bloom.GetTransform().Position() + kUp);
    EXPECT_LT(bloom.SharedMaterial()->GetFloat("_ControlTime"), 0.1f);
}

TEST_F(CellFlowerTest, AFlowerWithNothingInItsTableHasNoSizeRatherThanNaN) {
    BootWith();
    Cell& cell = CellAt(1, 5);
    // A plain division would be 0 / 0 here, which is NaN, and NaN equals nothing, not even itself.
    cell.MaxPollen = 0;
    cell.SetPollen(0);
    EXPECT_EQ(cell.Flower->GetTransform().LocalScale(), Vec3(0));
}

TEST_F(CellFlowerTest, CrystalsAreThePlayersAloneAndGiveExactlyWhatTheyHold) {
    BootWith([](GameplayStats& stats) { stats.BeesData = {MakeBeeData()}; });
    Cell& cell = MakeCell(16, 5, CellState::Crystal);
    // This bee is not the player's, so a whole second of contact must leave all 350 in the
    // crystal.
    Touch(cell, 1, *GameMode::I().AllBeesScene[0]);
    EXPECT_EQ(cell.Crystal(), 350);

    // Picked again while the refilled crystal is still popping up.
    for (int round = 1; round <= 2; ++round) {
        Touch(cell, 1.5f);
        EXPECT_NEAR(Stats().Crystals(), 350.0f * static_cast<float>(round), 0.01f);
        EXPECT_EQ(cell.CrystalGO->GetTransform().LocalScale(), Vec3(0));
        ASSERT_TRUE(finger.WaitUntil([&] { return cell.Crystal() > 0; }, 25));
    }
}

TEST_F(CellFlowerTest, WorldsGoRoundTheirMaterials) {
    BootWith([](GameplayStats& stats) { stats.SetWorld(7); });
    auto& palette = *CellAt(0, 6).GetObject().GetInChildren<SetMaterialWorld>();
    // With four materials, world 7 takes index (7 - 1) % 4 = 2.
    palette.DefaultMaterials.resize(4);
    palette.PickProp();
    EXPECT_EQ(palette.DefaultCell->SharedMaterial(), palette.DefaultMaterials[2]);

    const auto before = palette.DefaultCell->SharedMaterial();
    // An empty list offers no index to pick, so the material in use has to stay.
    palette.DefaultMaterials = palette.ClosedMaterials = {};
    palette.PickProp();
    EXPECT_EQ(palette.DefaultCell->SharedMaterial(), before);
}

}  // namespace
