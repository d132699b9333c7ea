/*
 * Puts single widgets on bare objects and drives them with a simulated finger and measured time.
 * The tests on buttons and dragging press, move and release through the pointer fixture, while the
 * others step the engine and read the transform, colour or log that results. Setting the time
 * scale to 0 shows which widgets run on real time.
 */
#include "framework/ui/ButtonAnimation.h"
#include "framework/ui/CameraWidgets.h"
#include "framework/ui/ClickListeners.h"
#include "framework/ui/DragRotateTag.h"
#include "framework/ui/FPSDisplay.h"
#include "framework/ui/IgnoreCollisions2D.h"
#include "framework/ui/NeedClickButton.h"
#include "framework/ui/Rotate.h"
#include "framework/ui/UIButtonClick.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "support/PointerTest.h"

namespace {

using namespace Tolvex;

class Widgets : public PointerTest {
protected:
    SceneObject& AddButton() { return AddRect().Add<Button>().GetObject(); }
};

TEST_F(Widgets, AClickHandlerListensOnlyWhileEnabled) {
    auto& handler = AddButton().Add<UIButtonClick>();
    // Three taps but two messages: the tap made while the handler is disabled must not reach it.
    for (const bool enabled : {true, false, true}) {
        handler.SetEnabled(enabled);
        Tap();
    }
    EXPECT_EQ(TimesLogged("Implement method in inherited scripts..."), 2);
}

TEST_F(Widgets, AButtonSquashesAndBouncesBackOrSettlesWhenThePointerLeaves) {
    const Transform& button = AddButton().Add<ButtonAnimation>().GetTransform();
    Time::SetScale(0);
    Finger().Press(kMiddle);
    Pass(0.25f);
    EXPECT_EQ(button.LocalScale().x, 0.95f);
    Finger().Release();
    Pass(0.18f);
    // On release the scale overshoots to about 1.03 before it settles at exactly 1.
    EXPECT_NEAR(button.LocalScale().x, 1.03f, 0.005f);
    Pass(0.15f);
    EXPECT_EQ(button.LocalScale().x, 1);

    Time::SetScale(1);
    Finger().Press(kMiddle);
    Pass(0.1f);
    // The finger leaves the button in the middle of the squash, so the scale must return to 1
    // without a release over the button.
    Finger().Move({0, 0});
    Pass(0.15f);
    Finger().Release();
    Pass(0.15f);
    EXPECT_EQ(button.LocalScale().x, 1);
}

TEST_F(Widgets, TheAttentionAnimatorRestsDuringAPress) {
    SceneObject& button = AddButton();
    auto& attention = button.Add<NeedClickButton>();
    attention.ButtonAnimation = button.Add<ButtonAnimation>();
    attention.ButtonAnimator = button.Add<Animator>();
    Tap();
    EXPECT_FALSE(attention.ButtonAnimator->Enabled());
    Pass(0.35f);
    EXPECT_TRUE(attention.ButtonAnimator->Enabled());
    Tap();
    // The tap has just paused the animator, which would come back after about 0.35 s as above;
    // this call must cancel that return as well.
    attention.TurnOffForever();
    Pass(1);
    EXPECT_FALSE(attention.ButtonAnimator->Enabled());
}

TEST_F(Widgets, EverySecondQuickClickIsADoubleClick) {
    int doubles = 0;
    AddButton().Add<DoubleClickListener>().EventDoubleClick.Subscribe([&] { ++doubles; });
    // Pauses before each tap: the second, 0.2 s after the first, makes a pair. The third starts
    // afresh, since a paired click is not used twice. The fourth comes 0.6 s later, too late to
    // pair, and becomes the first click for the fifth, 0.4 s on.
    for (const auto& [pause, expected] : {std::pair{0.0f, 0}, {0.2f, 1}, {0.2f, 1}, {0.6f, 1}, {0.4f, 2}}) {
        Pass(pause);
        Tap();
        EXPECT_EQ(doubles, expected);
    }
}

TEST_F(Widgets, ADragThatStartsOnTheModelTurnsItAndATapDoesNot) {
    SceneObject::Create("Camera").Add<Camera>();
    SceneObject& hero = SceneObject::Create("Hero");
    hero.GetTransform().SetPosition({0, 0, 10});
    hero.Add<Collider>(ColliderShape::Sphere(0.2f));
    auto& tag = AddButton().Add<DragRotateTag>();
    tag.SetHeroVisual(hero);
    int taps = 0;
    tag.OnPointerUpEvent = {tag, [&] { ++taps; }};
    const auto heading = [&] { return ::Angle(kForward, hero.GetTransform().Forward()); };
    const auto drag = [&](Vec2 from, float pixels) {
        // The press lands one pixel to the side, so the finger travels one pixel less than the
        // number passed.
        Finger().Press(from + Vec2(1, 0));
        Step(2);
        Finger().Move(from + Vec2(pixels, 0));
        Step();
        Finger().Release();
        Step();
    };
    Step();

    // This drag starts on the model but covers only 49 pixels; the next covers 199 but starts 45
    // above the middle. Together they give one tap and no turn.
    drag(kMiddle, 50);
    drag(kMiddle + Vec2(0, 45), 200);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(heading(), 0);

    drag(kMiddle, 200);
    const float atRelease = heading();
    EXPECT_GT(atRelease, 1);
    Pass(2);
    // The model keeps turning after the finger has gone, to more than twice its angle at release.
    EXPECT_GT(heading(), atRelease * 2);
    EXPECT_EQ(taps, 1);
}

TEST_F(Widgets, TheFrameRateIsColouredByItsWholePart) {
    // 24.9 must give 24 and yellow; rounding would show 25 and turn it green.
    const std::tuple<float, const char*, Color> cases[] = {
        {25.1f, "25 FPS", kGreen}, {24.9f, "24 FPS", kYellow}, {14.9f, "14 FPS", kRed}};
    for (const auto& [rate, text, color] : cases) {
        const Label& label = AddRect().Add<Label>();
        label.GetObject().Add<FPSDisplay>();
        // The length of each step sets the frame rate that the display measures.
        for (int i = 0; i < 15; ++i) engine->Step(1 / rate);
        EXPECT_EQ(label.Text(), text);
        EXPECT_EQ(label.GetColor(), color);
    }
}

TEST_F(Widgets, TheBackgroundPlaneFillsItsCamerasView) {
    SceneObject::Create("NoCamera").Add<CameraBGPlane>();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("must be attached to the Camera")));

    const auto& camera = SceneObject::Create("Camera").Add<Camera>();
    camera.GetObject().Add<CameraBGPlane>();
    const auto& plane = camera.GetObject().FindChild("Gradient Plane")->Require<MeshRenderer>();
    // The mesh's largest corner should land at (1, 1) in the viewport, its top right, and nearer
    // than the far plane, or it would be clipped.
    const Vec3 corner = camera.WorldToViewportPoint(plane.GetTransform().TransformPoint(plane.mesh->bounds.max));
    EXPECT_NEAR(corner.x, 1, 1e-3);
    EXPECT_NEAR(corner.y, 1, 1e-3);
    EXPECT_LT(corner.z, camera.farClip);
}

TEST_F(Widgets, OnlyTheMainCameraStaysAndABillboardFacesItsWay) {
    SceneObject& spare = SceneObject::Create("Spare").Add<Camera>().GetObject();
    SceneObject& main = SceneObject::Create("Main").Add<Camera>().GetObject();
    for (SceneObject* camera : {&spare, &main}) camera->Add<CameraToggle>();
    main.Add<RotateOnStart>().Angles = {0, 90, 0};
    const Transform& billboard = SceneObject::Create("Billboard").Add<FaceToCamera>().GetTransform();
    Step(2);
    EXPECT_FALSE(spare.Active());
    EXPECT_TRUE(main.Active());
    // The billboard copies the direction in which the camera looks: turned by 90 degrees about y,
    // forward becomes +x.
    EXPECT_NEAR(billboard.Forward().x, 1, 1e-3);
}

TEST_F(Widgets, ListedCollidersDoNotSetEachOtherOff) {
    struct Doorbell final : Component {
        void OnTriggerEnter(Collider& other) override { visitors += other.GetObject().Name(); }
        std::string visitors;
    };
    // All the balls have radius 1 and are left where they are created, so they overlap from the
    // start.
    const auto ball = [](const char* name, Layer layer) -> Collider& {
        return SceneObject::Create(name).Add<Collider>(ColliderShape::Sphere(1), layer);
    };
    Collider& door = ball("Door", Layer::Scenery);
    door.isTrigger = true;
    const auto& bell = door.GetObject().Add<Doorbell>();
    Collider& listed = ball("Listed", Layer::Actors);
    // Not on the list, so its name proves that the trigger still works for others.
    ball("Stranger", Layer::Actors);
    // The empty entry in the middle must be skipped without losing the pair around it.
    const auto build = [&](SceneObject& root) { root.Add<IgnoreCollisions2D>().IgnoreUs = {door, nullptr, listed}; };
    Template("Filter", build).Instantiate();
    Step(2);
    EXPECT_EQ(bell.visitors, "Stranger");
}

TEST_F(Widgets, RotationFollowsItsClockAndStopsWithoutASpeed) {
    auto& idle = SceneObject::Create("Idle").Add<Rotate>();
    auto& turning = SceneObject::Create("Turning").Add<Rotate>();
    turning.RotateSpeed = {0, 90, 0};
    turning.ignoreTimescale = true;
    Time::SetScale(0);
    Pass(1);
    // With no speed set, the component switches itself off.
    EXPECT_FALSE(idle.Enabled());
    // 90 degrees a second for one second of real time, although the game's clock stands still.
    EXPECT_NEAR(turning.GetTransform().Forward().x, 1, 1e-3);
}

}  // namespace
