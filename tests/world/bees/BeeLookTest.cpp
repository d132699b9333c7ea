/*
 * Checks which model, animator and aura a bee shows, by creating bees in a booted game and reading
 * the scene objects that result. Bees come from the game mode as bots of a given rarity, or from
 * the display template, whose visual is then driven directly. Each test steps frames after
 * creating its bee, before it looks at it.
 */
#include "platform/animation/Animator.h"
#include "play/PlayTest.h"
#include "scenes/bees/BeeTemplates.h"
#include "world/bees/AgentMover.h"
#include "world/bees/BeeEnchantmentViewer.h"
#include "world/bees/BeeStats.h"
#include "world/bees/BeeVisual.h"

namespace {

class BeeLookTest : public PlayTest {
protected:
    BeeLookTest() { BootWith(); }

    static SceneObject& Bot(BeeRareType rarity) {
        return GameMode::I().FindSceneBee(GameMode::I().AddCraftBot(rarity))->GetObject();
    }
};

TEST_F(BeeLookTest, ABotGetsTheModelOfItsRarityAndItsAnimator) {
    SceneObject& bot = Bot(BeeRareType::Rare);
    Step(2);
    const BeeVisual& visual = *bot.GetInChildren<BeeVisual>();
    EXPECT_EQ(visual.EvoFormObject->GetObject().Name(), "Bee_2");
    EXPECT_EQ(bot.Require<AgentMover>().anim.Get(), bot.GetInChildren<Animator>());
}

TEST_F(BeeLookTest, ADisplayBeeEndsWithTheLastModelAskedForWhileTheGameIsFrozen) {
    GameMode::FreezeGame();
    SceneObject& display = bees::DisplayBee().Instantiate();
    auto& visual = display.Require<BeeVisual>();
    // All models are requested without a frame in between, so each request overtakes the one
    // before it. Only the last, "Bee_7", may be left.
    for (int id = 0; id < kRarityCount; ++id) visual.InitVisualForBeeData(*MakeBeeData(RarityAt(id)), false);
    Step(2);
    ASSERT_EQ(display.GetAllInChildren<EvoForm>().size(), 1u);
    EXPECT_EQ(visual.EvoFormObject->GetObject().Name(), "Bee_7");

    const Transform& wing = display.FindChild("WingL")->GetTransform();
    const Quat before = wing.LocalRotation();
    Step();
    // The wing must keep moving although the game was frozen at the start of the test.
    EXPECT_NE(wing.LocalRotation(), before);
}

TEST_F(BeeLookTest, TheAuraIsThatOfTheDominantEnchantment) {
    using enum Enchantment;
    // Each row holds the two enchantments, the level of the second and the expected aura.
    // `Team_Agility` at level 2 brings "CyanAura" in the second row, but at level 1 in the third
    // row it yields to the first enchantment.
    const std::tuple<Enchantment, Enchantment, int, std::string> cases[] = {
        {Empty, Empty, 1, ""},
        {Agility, Team_Agility, 2, "CyanAura"},
        {Conversion_Nectar, Team_Agility, 1, "MagentaAura"},
        {Super_Fast, Command_Conversion, 5, "OrangeAura"},
        {Empty, Agility, 1, "OrangeAura"},
    };
    SceneObject& bot = Bot(BeeRareType::Epic);
    auto& bee = bot.Require<BeeStats>();
    auto& viewer = bot.Require<BeeEnchantmentViewer>();
    Step();
    for (const auto& [first, second, secondLevel, aura] : cases) {
        bee.BeeData->Enchantment1 = first;
        bee.BeeData->Enchantment2 = second;
        bee.BeeData->EchantLevel2 = secondLevel;
        // The fields are written directly, so the event has to be raised by hand for the viewer to
        // notice.
        bee.EnchantEvent();
        std::string shown;
        for (const auto& object : {viewer.magentaAura, viewer.cyanAura, viewer.orangeAura}) {
            // Names are joined, so two auras lit at once give a text that matches no case.
            if (object->Active()) shown += object->Name();
        }
        EXPECT_EQ(shown, aura);
    }
    // A value outside the enumeration must throw instead of picking some aura.
    EXPECT_THROW(viewer.SetEnchantmentAura(static_cast<Enchantment>(40)), std::out_of_range);
}

}  // namespace
