/*
 * Lets the automatic player start from nothing and checks, through milestones noted after each
 * frame, that it gets to the second world within twenty minutes.
 */
#include "play/PlayTest.h"
#include "playtest/AutoPlayer.h"
#include "playtest/Milestones.h"

namespace {

using FirstWorldTest = PlayTest;

TEST_F(FirstWorldTest, ANewPlayerReachesTheSecondWorldByPointerAlone) {
    Boot();
    std::vector<std::string> reached;
    Milestones milestones([&](double /*seconds*/, const std::string& what) { reached.push_back(what); });
    finger.Stepped.Subscribe([&] { milestones.Look(); });

    AutoPlayer(finger).Play(20 * 60, [] { return Stats().World() == 2; });
    // The world number changes before the new level is there to look at.
    WaitForLevel();

    EXPECT_THAT(reached, testing::IsSupersetOf({"pollen", "honey", "cell", "bee", "world 2"}));
    EXPECT_TRUE(Shows("World 2"));
    EXPECT_EQ(Field::Instance->ReturnClosedCells(), 118);
    EXPECT_EQ(Saved().World(), 2);
}

}  // namespace
