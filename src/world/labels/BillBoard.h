#pragma once

#include "platform/scene/Component.h"

class CanvasGroup;

/// Keeps a label in the world turned to the camera. With a canvas group on its object, it also fades with distance
/// while the camera is third-person.
class BillBoard final : public Component {
public:
    /// Takes the main camera and the camera mode anew.
    void PickCamera();
    bool Thirdperson() const { return thirdperson; }
    /// Also makes the label fully visible.
    void SetThirdperson(bool value);

    bool fadeAway = true;
    /// The label fades out over the one unit beyond this.
    float fadeMaxDistance = 15;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void Face(const Transform& camera);

    Ref<Transform> CamTransform;
    Ref<CanvasGroup> canvasGroup;
    bool thirdperson = false;
    /// An amount label has a fade of its own.
    bool isAmountLabel = false;
};
