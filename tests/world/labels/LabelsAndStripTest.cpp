/*
 * Checks what is drawn over the world and around it: floating amounts that rise and vanish, signs
 * that fade with distance, the strip of bee slots and the debug purse. The floating label is found
 * after it has been spawned and is held by a Ref, which turns false once the label is gone, so a
 * test can follow it to its end.
 */
#include "platform/render/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Label.h"
#include "play/PlayTest.h"
#include "progression/screens/BeesPanel.h"
#include "progression/widgets/DebugWidgets.h"
#include "progression/widgets/UIBeeIcon.h"
#include "world/labels/BillBoard.h"
#include "world/labels/BillBoardMoneyAdd.h"
#include "world/labels/BillBoardMoneyManager.h"

namespace {

using LabelsAndStrip = PlayTest;

TEST_F(LabelsAndStrip, AFloatingAmountShowsSignedWholeNumbersForTwoGameSeconds) {
    BootWith();
    // The zero amount hides its line, -25.7 loses its fraction instead of being rounded to 26, and
    // 2500 is shortened.
    GameMode::I().BillBoardMoneyManager->SpawnBillBoard(Vec3(0), 0, -25.7f, 2500);
    const Ref<BillBoardMoneyAdd> label = SceneObject::FindComponent<BillBoardMoneyAdd>();
    Pass(1);
    EXPECT_FALSE(label->honeyText->GetObject().Active());
    EXPECT_EQ(label->pollenText->Text(), "- 25");
    EXPECT_EQ(label->simpleValueText->Text(), "<sprite=2> + 2.5 K");

    // The label's age must stand still here: one second old, it stays at 2 + 0.5 * 1 = 2.5 through
    // two frozen seconds. The 1.1 seconds after resuming complete its life of two.
    GameMode::FreezeGame();
    Pass(2);
    EXPECT_NEAR(label->GetTransform().Position().y, 2.5f, 0.02f);
    GameMode::ResumeGame();
    Pass(1.1f);
    EXPECT_FALSE(label);
}

TEST_F(LabelsAndStrip, AFloatingAmountStaysWholeWhereItRisesUntilItFadesOut) {
    BootWith();
    GameMode::I().BillBoardMoneyManager->SpawnBillBoard(Vec3(0), 12, 0, 0);
    const Ref<BillBoardMoneyAdd> label = SceneObject::FindComponent<BillBoardMoneyAdd>();
    const Transform& lines = label->GetObject().FindChild("Lines")->GetTransform();
    const Vec3 home = lines.LocalPosition();
    Pass(0.5f);
    // The label itself rises by 0.5 a second, to 2.25 and then 2.75, while the lines inside it
    // must keep their place and size.
    for (const float age : {0.5f, 1.5f}) {
        EXPECT_GT(label->canvasGroup->Alpha(), 0.9f) << age;
        EXPECT_EQ(lines.LocalScale(), Vec3(1)) << age;
        EXPECT_EQ(lines.LocalPosition(), home) << age;
        EXPECT_NEAR(label->GetTransform().Position().y, 2 + 0.5f * age, 0.02f) << age;
        Pass(1);
    }
}

TEST_F(LabelsAndStrip, AWorldLabelFadesWithDistanceOnlyInTheThirdPersonView) {
    BootWith();
    SceneObject& sign = SceneObject::Create("Sign");
    const auto& group = sign.Add<CanvasGroup>();
    sign.Add<BillBoard>();
    for (const float alpha : {0.5f, 1.0f}) {
        // The call switches the view each time, so the first round runs in third person, where the
        // sign is half faded, and the second from above, where it is not. The sign is placed
        // afresh because the main camera differs.
        GameMode::I().ThirdPerson();
        Pass(3);
        sign.GetTransform().SetPosition(Camera::Main()->GetTransform().Position() + kForward * 15.5f);
        Step();
        EXPECT_NEAR(group.Alpha(), alpha, 0.05f);
    }
}

TEST_F(LabelsAndStrip, TheStripAlwaysHasNineSlots) {
    BootWith();
    const SceneObject& strip = SceneObject::FindComponent<BeesPanel>()->GetObject();
    // The check comes before the bee is added, so it sees 0 to 10 bees. Empty slots make up the
    // nine children, and the tenth bee gets no icon.
    for (std::size_t bees = 0; bees <= 10; ++bees) {
        EXPECT_EQ(strip.ChildCount(), 9);
        EXPECT_EQ(strip.GetAllInChildren<UIBeeIcon>().size(), std::min<std::size_t>(bees, 9));
        GameMode::I().AddCraftBot(BeeRareType::Rare);
        Step(2);
    }
}

TEST_F(LabelsAndStrip, TheDebugPurseTakesOnlyFiniteNumbers) {
    BootWith();
    auto& purse = SceneObject::Create("Purse").Add<MoneyDebug>();
    // Just the first text is taken. The others log one error each: no number, NaN, and 1e99, which
    // is beyond the range of a float.
    for (const char* text : {"12.5", "lots", "nan", "1e99"}) purse.SetMoney(text);
    EXPECT_EQ(Stats().Honey(), 12.5f);
    EXPECT_THAT(TakeErrors(), testing::SizeIs(3));
}

}  // namespace
