#pragma once

#include <vector>

#include "platform/core/Curve.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

enum class TutorialStatus;

/// Introduces a building of the plaza: a camera flies to it, reveals it and comes back, and a guide arrow then leads
/// there. It plays again at every level start until the building has been used. All of it runs on game time, so a
/// tour stands still behind a screen that freezes the game.
class BuildingTour : public Component {
public:
    /// The building has been used: saves that, and takes the camera and the arrows away.
    void StopTutorial();
    /// Gives the player their own camera back at once. The tour stays due for the next level start.
    void CutShort();

    void ArrowFollowToBuildingAppear(bool appear) { Appear(*ArrowFollowToBuilding, appear); }
    void ArrowOnMergeBuildingAppear(bool appear) { Appear(*arrowOnMergeBuilding, appear); }
    void AppearAnimation(Transform& transform);
    void DisappearAnimation(Transform& transform);

    // Set by the scene.
    Ref<SceneObject> ArrowFollowToBuilding;
    /// The rig of the tour's camera, with a `CameraFollow` below it.
    Ref<SceneObject> CameraPivot;
    /// The pointer over this tour's building, whichever that is.
    Ref<SceneObject> arrowOnMergeBuilding;
    Curve scaleWithCurve;
    /// There is only one picture to show them in, so of two tours the later waits for the earlier.
    Ref<BuildingTour> otherTour;

protected:
    /// From the first step, even when it is under way.
    void StartTour();
    void Appear(SceneObject& object, bool appear);

private:
    virtual TutorialStatus& Status() const = 0;
    virtual SceneObject& Building() const = 0;
    virtual void RevealBuilding() = 0;

    void OnStart() override;
    Routine ShowBuildingAndGetBackIE();
    Routine Fly(Vec3 from, Vec3 to);
    Routine PopUp(Ref<Transform> transform);
    void ShowCamera(bool show);
    void Halt();
    void RestoreCameraMode();
    void LetOtherTourStart();

    RoutineHandle ShowBuildingAndGetBackCT;
    RoutineHandle DisappearAnimationCT;
    /// Those that are popping up.
    std::vector<Ref<Transform>> scalingTransforms;
    bool touring = false;
    bool waitingForOtherTour = false;
    bool tookThirdPersonAway = false;
};
