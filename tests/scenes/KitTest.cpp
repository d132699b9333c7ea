/*
 * Builds controls with the kit on a screen canvas and checks them as a player would meet them,
 * through presses at pixels and through the rectangles and buttons that a frame's layout yields. A
 * control must be stepped once before it is tapped or measured.
 */
#include "scenes/kit/Kit.h"

#include "platform/ui/Input.h"
#include "platform/ui/ScreenQuery.h"
#include "support/EngineTest.h"

namespace {

class Kit : public EngineTest {
protected:
    void Tap(Vec2 pixel) {
        Engine::Get<Input>().Press(pixel);
        Step();
        Engine::Get<Input>().Release();
        Pass(0.5f);
    }
};

TEST_F(Kit, ASmallButtonIsTouchedBeyondItsFaceUnlessDisabledOrBehindAPopup) {
    int clicks = 0;
    SceneObject& canvas = kit::ScreenCanvas("Canvas");
    Button& button = kit::IconButton(canvas, "Small", kit::Sized(40, 40), "icons/gear", [&] { ++clicks; });
    Step();
    // The face reaches 20 from its centre at (270, 480), so 28 lies 8 beyond it on both axes.
    const Vec2 besideTheFace{270 + 28, 480 - 28};

    Tap(besideTheFace);
    EXPECT_EQ(clicks, 1);

    button.SetInteractable(false);
    Tap(besideTheFace);
    // Switched on again, so that only the popup can stop the last tap.
    button.SetInteractable(true);
    kit::Popup(canvas, "Cover", {10, 10}, "");
    Tap(besideTheFace);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Kit, ControlsStayCentredAndReachableOnEveryShapeOfScreen) {
    for (const Vec2& size : {Vec2(540, 1260), Vec2(540, 960), Vec2(768, 1024), Vec2(1280, 720)}) {
        SCOPED_TRACE(size.x / size.y);
        outside.screen.size = size;
        Restart();
        SceneObject& area = kit::Area(kit::ScreenCanvas("Canvas"));
        kit::Window(area, "Shop", kit::Fill(10, 10, 10, 40), "Shop", [] {});
        Step();

        const Rect covered = RectTransform::Of(area).ScreenRect();
        EXPECT_NEAR(covered.Center().x, size.x / 2, 0.5f);
        EXPECT_NEAR(covered.Size().y, size.y, 0.5f);
        // The area may be narrower than the screen, but not shorter.
        EXPECT_LE(covered.Size().x, size.x + 0.5f);
        const auto buttons = ScreenQuery::Buttons();
        ASSERT_EQ(buttons.size(), 1u);
        EXPECT_EQ(buttons[0].name, "ShopClose");
    }
}

}  // namespace
