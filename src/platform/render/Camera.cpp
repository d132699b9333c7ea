/*
 * Decides which camera fills the screen and converts between world, viewport, screen and clip
 * space. HalfExtents is the common base: the point conversions and the projection all take the
 * visible size from it, so picking matches the picture. Enabled cameras stand in the render
 * system's list in the order of enabling, which settles ties in priority.
 */
#include "platform/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/RenderSystem.h"
#include "platform/render/ViewStage.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"

namespace {

constexpr float kReferenceAspect = 9.0f / 16;
constexpr float kTallestAspect = 9.0f / 21;

Vec2 ScreenSize() { return Engine::Current().GetOutside().screen.size; }

}  // namespace

Camera* Camera::Main() {
    Camera* main = nullptr;
    for (Camera* camera : Engine::Get<RenderSystem>().cameras) {
        // Equal priority replaces the earlier find, so the camera enabled last wins.
        if (!camera->onStage && (!main || camera->priority >= main->priority)) main = camera;
    }
    return main;
}

void Camera::OnEnable() {
    // The object may have moved on or off a stage since, and Main relies on the flag once the
    // camera is listed.
    OnParentChanged();
    Engine::Get<RenderSystem>().cameras.push_back(this);
}

void Camera::OnDisable() { std::erase(Engine::Get<RenderSystem>().cameras, this); }

void Camera::OnParentChanged() { onStage = GetObject().GetInParents<ViewStage>() != nullptr; }

float Camera::Aspect() const { return ScreenSize().x / ScreenSize().y; }

// The factor on the visible height. At 9:18 it is 0.5625 / 0.5 = 1.125, and the width, 0.5 *
// 1.125, is again that of 9:16. From 9:16 upwards it is 1, and below 9:21 it stays at 1.3125.
float Camera::Framing(float aspect) const {
    return onStage ? 1 : kReferenceAspect / std::clamp(aspect, kTallestAspect, kReferenceAspect);
}

// A perspective view grows with the distance, an orthographic one ignores it.
Vec2 Camera::HalfExtents(float aspect, float distance) const {
    const float halfHeight = orthographic ? orthographicSize : std::tan(glm::radians(fieldOfView / 2)) * distance;
    return Vec2(aspect, 1) * halfHeight * Framing(aspect);
}

float Camera::FramedFieldOfView() const {
    // The tangent is scaled, not the angle, because height goes with the tangent: 45 degrees at
    // 9:18 become about 50.
    return 2 * glm::degrees(std::atan(std::tan(glm::radians(fieldOfView / 2)) * Framing(Aspect())));
}

float Camera::FramedOrthographicSize() const { return orthographicSize * Framing(Aspect()); }

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 local = glm::inverse(GetTransform().Rotation()) * (world - GetTransform().Position());
    const Vec2 half = HalfExtents(Aspect(), local.z);
    // A point level with a perspective camera has no place on the screen, and dividing would fail,
    // so it gets the middle.
    if (half.y == 0) return {0.5f, 0.5f, local.z};
    return {Vec2(local) / half * 0.5f + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    const Vec3 local((Vec2(viewport) * 2.0f - 1.0f) * HalfExtents(Aspect(), viewport.z), viewport.z);
    return GetTransform().Position() + GetTransform().Rotation() * local;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const { return WorldToViewportPoint(world) * Vec3(ScreenSize(), 1); }

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const { return ViewportToWorldPoint(screen / Vec3(ScreenSize(), 1)); }

// Joining the same pixel on the near and far planes suits both projections: orthographic rays come
// out parallel, perspective ones spread.
Ray Camera::ScreenPointToRay(Vec2 screen) const {
    const Vec3 origin = ScreenToWorldPoint({screen, nearClip});
    return {origin, Normalized(ScreenToWorldPoint({screen, farClip}) - origin)};
}

Mat4 Camera::ViewProjection(float aspect) const {
    // The frustum is given by its extents on the near plane, hence this distance.
    const Vec2 half = HalfExtents(aspect, nearClip);
    const Mat4 projection = orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                                         : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
    const Mat4 turn = glm::mat4_cast(glm::inverse(GetTransform().Rotation()));
    // The world is first shifted to put the camera at the origin, then turned.
    return projection * glm::translate(turn, -GetTransform().Position());
}
