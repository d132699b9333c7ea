/*
 * Holds three small components that work with the main camera or the one on their own object.
 * CameraBGPlane is the larger one: HalfExtents sizes a quad to the view, GradientQuad builds it,
 * and InitBackground hangs it below the camera.
 */
#include "framework/ui/CameraWidgets.h"

#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"

namespace Tolvex {
namespace {

/// How often the gradient's pattern repeats: across, for each unit of the aspect, and upwards.
constexpr float kPatternRepeatsAcross = 2.8f;
constexpr float kPatternRepeatsUp = 2;

// Half the width and height of the view. The orthographic size counts as half the width: size 6 at
// aspect 2 gives (6, 3). In perspective the size grows with distance: a 90 degree field, aspect 2
// and farClip 101 give (200, 100).
Vec2 HalfExtents(const Camera& camera, bool orthographic) {
    if (orthographic) return Vec2(1, 1 / camera.Aspect()) * camera.FramedOrthographicSize();
    return Vec2(camera.Aspect(), 1) * (camera.farClip - 1) * std::tan(glm::radians(camera.FramedFieldOfView() / 2));
}

std::shared_ptr<const Mesh> GradientQuad(Vec2 half) {
    auto quad = std::make_shared<Mesh>();
    quad->vertices = {
        {{-half.x, half.y, 1}, -kForward, {1, 0, 0, 0}, {0, 1}},
        {{half.x, half.y, 1}, -kForward, {0, 1, 0, 0}, {1, 1}},
        {{-half.x, -half.y, 1}, -kForward, {0, 0, 1, 0}, {0, 0}},
        {{half.x, -half.y, 1}, -kForward, {0, 0, 0, 1}, {1, 0}},
    };
    // Both triangles wind the same way and share the edge from top right to bottom left.
    quad->indices = {0, 1, 2, 1, 3, 2};
    quad->ComputeBounds();
    return quad;
}

}  // namespace

void CameraToggle::OnStart() { GetObject().SetActive(GetObject().Get<Camera>() == Camera::Main()); }

void CameraBGPlane::InitBackground() {
    const Camera* camera = GetObject().Get<Camera>();
    if (!camera) return Log::Error("[ERROR] CameraGradientBackground must be attached to the Camera!");

    SceneObject& plane = GetObject().AddChild("Gradient Plane");
    // The vertices lie at z = 1, so an unscaled quad ends up at farClip - 1, the distance
    // HalfExtents uses.
    plane.GetTransform().SetLocalPosition({0, 0, camera->farClip - 2});
    if (Scale > 0) plane.GetTransform().SetLocalScale(Scale);
    plane.Add<MeshRenderer>(GradientQuad(HalfExtents(*camera, bOrtho)), BGPlaneMat)
        .OwnMaterial()
        .SetVector("_SecondTextureUV", {camera->Aspect() * kPatternRepeatsAcross, kPatternRepeatsUp, 0, 0});
}

void FaceToCamera::OnEnable() { FaceToMe = Camera::Main(); }

void FaceToCamera::OnLateUpdate() {
    // Copies the rotation instead of aiming at the camera's position, so such objects stay
    // parallel to each other wherever they stand.
    if (FaceToMe) GetTransform().SetRotation(FaceToMe->GetTransform().Rotation());
}

}  // namespace Tolvex
