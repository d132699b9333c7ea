#pragma once

#include "platform/render/Lighting.h"
#include "platform/scene/Component.h"

/// Looks along its object's +z. Of the cameras that are enabled on active objects, the main one fills the screen;
/// one within a `ViewStage` serves that stage alone.
///
/// Screen points are pixels from the lower left, viewport points run from 0 to 1 across the screen, and the z of
/// both is the distance in front of the camera.
class Camera final : public Component {
public:
    /// The one with the highest priority, and of those the last to be enabled. Null when there is none.
    static Camera* Main();

    int priority = 0;
    bool orthographic = false;
    /// Degrees from the bottom to the top of a 9:16 screen. A taller screen, up to 9:21, shows the same width of
    /// world, and a wider one the same height. On a stage it is simply the angle over the panel's height.
    float fieldOfView = 45;
    /// Half the height seen, framed in the same way.
    float orthographicSize = 5;
    float nearClip = 0.5f;
    float farClip = 200;
    /// The sky behind everything, and what it deepens to above the horizon. A stage has neither.
    Color background = Color::Hex(0xC4ECF7);
    Color zenith = Color::Hex(0x5CBCF5);
    Lighting lighting;

    bool OnStage() const { return onStage; }
    /// The screen's width over its height.
    float Aspect() const;
    /// `fieldOfView` and `orthographicSize` as they come out on the screen's present shape.
    float FramedFieldOfView() const;
    float FramedOrthographicSize() const;

    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vec2 screen) const;

    /// From the world to clip space, for a picture of that shape.
    Mat4 ViewProjection(float aspect) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

    float Framing(float aspect) const;
    /// Half the width and height seen at that distance.
    Vec2 HalfExtents(float aspect, float distance) const;

    bool onStage = false;
};
