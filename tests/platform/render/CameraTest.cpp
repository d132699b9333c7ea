/*
 * Checks which camera counts as the main one, and that the camera's conversions between world,
 * screen and viewport fit each other and its projection matrix. The tests make cameras through
 * MakeCamera and change the screen size through the engine's outside settings, after which the
 * same camera is asked again.
 */
#include "platform/render/Camera.h"

#include "platform/render/ViewStage.h"
#include "support/EngineTest.h"

namespace {

class CameraTest : public EngineTest {
protected:
    static Camera& MakeCamera(int priority = 0) {
        Camera& camera = SceneObject::Create("Camera").Add<Camera>();
        camera.priority = priority;
        return camera;
    }

    void SetScreen(Vec2 size) { engine->GetOutside().screen.size = size; }
};

TEST_F(CameraTest, TheMainCameraFollowsActivityAndPriority) {
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera& topDown = MakeCamera();
    // Made neither first nor last, so it can win by priority alone.
    Camera& tour = MakeCamera(10);
    Camera& thirdPerson = MakeCamera();
    EXPECT_EQ(Camera::Main(), &tour);

    tour.GetObject().SetActive(false);
    // Among equal priorities the camera made later wins, and topDown has its turn once that one is
    // gone.
    EXPECT_EQ(Camera::Main(), &thirdPerson);
    thirdPerson.GetObject().DestroyNow();
    EXPECT_EQ(Camera::Main(), &topDown);

    SceneObject& stage = SceneObject::Create("Stage");
    stage.Add<ViewStage>();
    // A camera beneath a ViewStage is passed over, even with the highest priority.
    stage.AddChild("Camera").Add<Camera>().priority = 100;
    EXPECT_EQ(Camera::Main(), &topDown);
}

TEST_F(CameraTest, PointsRaysAndTheProjectionAgree) {
    Camera& camera = MakeCamera();
    camera.GetTransform().SetPosition({3, 20, -12});
    camera.GetTransform().SetRotation(Euler({55, 20, 0}));
    const Vec3 point(9, 1, 4);

    for (bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        // The z of the screen point carries the depth, without which the way back to the world
        // would be ambiguous.
        const Vec3 screen = camera.WorldToScreenPoint(point);
        EXPECT_LT(glm::distance(camera.ScreenToWorldPoint(screen), point), 1e-3f);

        const Ray ray = camera.ScreenPointToRay(screen);
        // Going as far along the ray as the point is from its origin must end at the point, which
        // holds only if the ray runs through it.
        EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, point)), point), 1e-3f);

        const Vec4 clip = camera.ViewProjection(camera.Aspect()) * Vec4(point, 1);
        // Clip coordinates run from -1 to 1. Adding 1 and multiplying by half of a 540 by 960
        // screen gives pixels, so 0 lands on 270, 480.
        EXPECT_LT(glm::distance((Vec2(clip) / clip.w + 1.0f) * Vec2(270, 480), Vec2(screen)), 0.05f);
    }
}

TEST_F(CameraTest, TallerAndWiderScreensShowMoreWorldNeverLess) {
    Camera& camera = MakeCamera();
    camera.fieldOfView = 90;
    // At depth 16 a 90 degree view is 16 high from the middle. At 9:16 that makes 9 across. A
    // narrower screen keeps the 9 and grows upward, 9 * 1050 / 450 = 21, while a wider one keeps
    // the 16 and grows sideways, 16 * 1920 / 960 = 32.
    const std::pair<Vec2, Vec2> topRightCorners[] = {
        {{540, 960}, {9, 16}}, {{450, 1050}, {9, 21}}, {{720, 960}, {12, 16}}, {{1920, 960}, {32, 16}}};

    for (const auto& [screen, corner] : topRightCorners) {
        SetScreen(screen);
        EXPECT_LT(glm::distance(camera.ViewportToWorldPoint({1, 1, 16}), Vec3(corner, 16)), 1e-3f) << screen.x;
        EXPECT_NEAR(std::tan(glm::radians(camera.FramedFieldOfView() / 2)) * 16, corner.y, 1e-3f);
    }
}

}  // namespace
