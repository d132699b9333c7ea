#pragma once

#include <memory>

#include "platform/scene/Component.h"

class Camera;
class Material;

namespace Tolvex {

/// Switches its object off on the first frame, unless the camera on it is the main one.
class CameraToggle final : public Component {
    void OnStart() override;
};

/// Gives the camera on its object a gradient backdrop that fills the view, just inside the far plane.
class CameraBGPlane final : public Component {
public:
    /// Reads one corner from each channel of the vertex colour, as the "gradient" shader does. The plane gets a copy.
    std::shared_ptr<const Material> BGPlaneMat;
    bool bOrtho = false;
    /// The plane's scale, when above 0.
    float Scale = 0;

    void InitBackground();

private:
    void OnCreate() override { InitBackground(); }
};

/// Keeps its object facing the same way as the camera that was the main one when it was enabled.
class FaceToCamera final : public Component {
    void OnEnable() override;
    void OnLateUpdate() override;

    Ref<Camera> FaceToMe;
};

}  // namespace Tolvex
