/*
 * Drives the bee with simulated finger drags and checks what the joystick reports, where the bee
 * goes and how the third-person rig follows it. The fixture boots a world in its constructor, so a
 * mover and a stick exist before a test body runs. Tilts are given in ring radii, which keeps the
 * expected directions independent of the ring's size on screen.
 */
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/RectTransform.h"
#include "play/PlayTest.h"
#include "world/bees/AgentMover.h"
#include "world/bees/DynamicJoystick.h"

namespace {

const Vec2 kThumb{270, 400};

class SteeringTest : public PlayTest {
protected:
    SteeringTest() { BootWith(); }

    static AgentMover& Mover() { return *GameMode::I().PlayerMover; }
    static DynamicJoystick& Stick() { return *Mover().joystick; }
    static Vec3 Where() { return Mover().GetTransform().Position(); }
    static bool RingShows() { return Stick().background->GetObject().Active(); }
    static float RingRadius() { return Stick().background->Size().x / 2; }

    // A tilt of length 1 puts the finger on the ring's edge. The release comes first because an
    // earlier long drag may have pulled the ring away from kThumb. The finger stays down, so a
    // following Pass keeps steering.
    void Tilt(Vec2 tilt) {
        finger.Release();
        finger.Press(kThumb);
        finger.Drag(kThumb + tilt * RingRadius());
    }
};

TEST_F(SteeringTest, TheRingShowsForADragAndTrailsTheFinger) {
    // The game is frozen so that the check after the press proves the press alone brings the time
    // scale back to 1.
    GameMode::FreezeGame();
    finger.Press(kThumb);
    EXPECT_EQ(Time::Scale(), 1);
    finger.Drag(kThumb + Vec2(2, 0));
    finger.Drag(kThumb + Vec2(RingRadius() / 2, 0));
    EXPECT_FALSE(RingShows());
    EXPECT_NEAR(Stick().Horizontal(), 0.5f, 1e-3f);

    // The ring trails until the finger is on its edge: at 3 radii it has moved 3 - 1 = 2 radii up,
    // and the reading stays at 1.
    finger.Drag(kThumb + Vec2(0, 3 * RingRadius()));
    EXPECT_TRUE(RingShows());
    EXPECT_NEAR(Stick().Vertical(), 1, 1e-3f);
    EXPECT_NEAR(Stick().background->GetTransform().Position().y, kThumb.y + 2 * RingRadius(), 0.1f);

    finger.Release();
    EXPECT_FALSE(RingShows());
    EXPECT_EQ(Stick().Direction(), Vec2(0));
}

TEST_F(SteeringTest, DeadZoneAxisLimitAndSnappingShapeTheDirection) {
    // The sign is dropped: (0.1, 0.1) has a length of about 0.14 and must read as zero, which
    // takes a dead zone of +0.2.
    Stick().SetDeadZone(-0.2f);
    Stick().SetSnapX(true);
    Stick().SetSnapY(true);
    // Snapping works by angle: (0.2, 0.8) is about 14 degrees off vertical and loses its x, while
    // (0.4, -0.5), about 39 degrees off, becomes a full step on both axes. With a single axis the
    // other component is ignored, however large.
    const std::tuple<AxisOptions, Vec2, Vec2> cases[] = {
        {AxisOptions::Both, {0.1f, 0.1f}, {0, 0}},         {AxisOptions::Both, {0.2f, 0.8f}, {0, 1}},
        {AxisOptions::Both, {-0.8f, -0.2f}, {-1, 0}},      {AxisOptions::Both, {0.4f, -0.5f}, {1, -1}},
        {AxisOptions::Horizontal, {-0.3f, 0.9f}, {-1, 0}}, {AxisOptions::Vertical, {0.9f, 0.3f}, {0, 1}},
    };
    for (const auto& [axes, tilt, direction] : cases) {
        Stick().SetAxisOptions(axes);
        Tilt(tilt);
        EXPECT_EQ(Stick().Direction(), direction) << tilt.x << ", " << tilt.y;
    }
}

TEST_F(SteeringTest, TheThirdPersonRigTurnsTheStickAndSwingsBehindTheBee) {
    const Vec3 start = Where();
    Tilt({0, -1});
    Pass(0.5f);
    finger.Release();
    Pass(0.5f);
    EXPECT_LT(Where().z, start.z - 1.5f);
    EXPECT_LT(Mover().GetTransform().Forward().z, -0.99f);

    GameMode::I().ThirdPerson();
    Transform& rig = *Mover().thirdPersonCamera;
    rig.SetRotation(Euler({0, 90, 0}));
    Pass(0.5f);
    EXPECT_FALSE(Mover().topDownCamera->GetObject().Active());
    EXPECT_LT(glm::distance(rig.Position(), Where()), 0.01f);
    EXPECT_GT(rig.Forward().x, 0.99f) << "a bee at rest does not turn it";

    Tilt({0, 1});
    Pass(0.3f);
    EXPECT_GT(Where().x, start.x + 0.8f);
    // The rig faces +x, so left is +z; its forward gains z as it swings in behind the bee.
    Tilt({-1, 0});
    Pass(0.4f);
    EXPECT_GT(rig.Forward().z, 0.15f);
    EXPECT_NEAR(rig.Up().y, 1, 1e-4f);
}

TEST_F(SteeringTest, TheStickSetsTheDestinationsHeightAndTheBeeDoesNot) {
    Mover().GetTransform().SetPosition({1, 0.8f, 2});
    EXPECT_EQ(Mover().SteeringDestination({0.5f, -1}), Vec3(1.5f, 0, 1));

    GameMode::I().ThirdPerson();
    Mover().GetTransform().SetPosition({1, 0.8f, 2});
    Mover().thirdPersonCamera->SetRotation(Euler({30, 90, 0}));
    // The push follows the pitched rig for one unit: cos 30 is about 0.87 along x and -sin 30 =
    // -0.5 in height. The bee's own 0.8 does not enter.
    const Vec3 destination = Mover().SteeringDestination({0, 1});
    EXPECT_NEAR(destination.x, 1 + std::cos(glm::radians(30.0f)), 1e-5f);
    EXPECT_NEAR(destination.y, -0.5f, 1e-5f);
    EXPECT_NEAR(destination.z, 2, 1e-5f);
}

TEST_F(SteeringTest, ABeeLeftAloneSnoresUntilItIsFlownAway) {
    Pass(5.1f);
    EXPECT_TRUE(Mover().Idle() && Mover().StopedMoving->IsPlaying());

    // Being held for less than a bot's opening wait must not leave it unable to move.
    GameMode::I().PlayerEnable(false);
    Pass(1);
    GameMode::I().PlayerEnable(true);
    Tilt({0, -1});
    Pass(0.5f);
    EXPECT_FALSE(Mover().Idle());
}

}  // namespace
