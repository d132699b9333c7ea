/*
 * Plays a camera tour to a building and back, then leaves a guide arrow. OnStart acts on the saved
 * status, and StartTour either runs the routine or notes that it waits for the other tour. Whoever
 * finishes, by the routine's end or StopTutorial, clears its own flag and then wakes a waiting
 * tour. CutShort ends the picture without touching the status or waking the other. The camera mode
 * is taken away at the start and given back through a flag, since the player may change it in
 * between.
 */
#include "progression/tutorials/BuildingTour.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/navigation/NavObstacle.h"
#include "platform/scene/SceneObject.h"
#include "world/bees/AgentMover.h"
#include "world/field/AppearTween.h"
#include "world/level/CameraFollow.h"
#include "world/level/GameMode.h"
#include "world/state/SingletoneMain.h"
#include "world/state/SingletoneSave.h"

namespace {

constexpr float kFlightSeconds = 2;
constexpr float kAtBuildingSeconds = 2;
constexpr float kBackAtBeeSeconds = 1;
constexpr float kBeforeThirdPersonSeconds = 0.4f;

bool IsThirdPerson() { return SingletoneSave::I().CurrentOption().View360; }

}  // namespace

void BuildingTour::OnStart() {
    if (Status() == TutorialStatus::Activated) return StartTour();
    // Hidden until the tour reveals it. A finished tutorial leaves the building as it is and hides
    // only the pointer.
    if (Status() == TutorialStatus::NotActivated) Building().SetActive(false);
    arrowOnMergeBuilding->SetActive(false);
}

void BuildingTour::StartTour() {
    // A bee won at the portal is introduced to its building when the next world starts.
    if (GameMode::I().PortalEntered()) return;
    // Kept as a flag, so that LetOtherTourStart can tell a tour that waits from one that is not
    // due.
    waitingForOtherTour = otherTour && otherTour->touring;
    if (waitingForOtherTour) return;
    // A restart must not leave two routines moving the same camera.
    ShowBuildingAndGetBackCT.Stop();
    ShowBuildingAndGetBackCT = Run(ShowBuildingAndGetBackIE());
}

Routine BuildingTour::ShowBuildingAndGetBackIE() {
    touring = true;
    if (IsThirdPerson()) {
        tookThirdPersonAway = true;
        GameMode::I().ThirdPerson();
    }
    const Vec3 start = GameMode::I().PlayerMover->GetTransform().Position();
    const Vec3 building = Building().GetTransform().Position();
    CameraPivot->GetTransform().SetPosition(start);
    ShowCamera(true);
    // The follower would pull the camera away from the path that Fly sets.
    CameraPivot->GetInChildren<CameraFollow>()->SetEnabled(false);

    co_await Fly(start, building);
    // On a repeated tour the building may already stand, and is then not revealed again.
    if (!Building().Active()) RevealBuilding();
    ArrowOnMergeBuildingAppear(true);
    co_await Seconds(kAtBuildingSeconds);
    co_await Fly(building, start);
    ArrowFollowToBuildingAppear(true);
    co_await Seconds(kBackAtBeeSeconds);
    ShowCamera(false);
    co_await Seconds(kBeforeThirdPersonSeconds);

    RestoreCameraMode();
    // Cleared before the other tour is called, as that one checks this flag and would go on
    // waiting.
    touring = false;
    LetOtherTourStart();
}

Routine BuildingTour::Fly(Vec3 from, Vec3 to) {
    // With frames of 0.5 s, t takes 0, 0.25, 0.5 and 0.75; the line after the loop sets the end
    // exactly.
    for (float t = 0; t < 1; t += Time::Delta() / kFlightSeconds) {
        CameraPivot->GetTransform().SetPosition(Lerp(from, to, t));
        co_await NextFrame();
    }
    CameraPivot->GetTransform().SetPosition(to);
}

void BuildingTour::StopTutorial() {
    Status() = TutorialStatus::Finished;
    SingletoneSave::I().Save(true);
    Halt();
    tookThirdPersonAway = false;
    ArrowFollowToBuildingAppear(false);
    ArrowOnMergeBuildingAppear(false);
    LetOtherTourStart();
}

// The arrow is switched off at once, without the shrinking that StopTutorial uses.
void BuildingTour::CutShort() {
    Halt();
    RestoreCameraMode();
    ArrowFollowToBuilding->SetActive(false);
}

// Stops the picture only. It also drops a tour that was still waiting, so the other one will not
// start it later.
void BuildingTour::Halt() {
    ShowBuildingAndGetBackCT.Stop();
    touring = waitingForOtherTour = false;
    ShowCamera(false);
}

void BuildingTour::ShowCamera(bool show) {
    // Halt also comes here when no tour was shown, and the change event should not be raised for
    // nothing.
    if (CameraPivot->Active() == show) return;
    CameraPivot->SetActive(show);
    // The labels in the world turn to the camera that now shows them.
    GameMode::I().OnCameraChange.Raise();
}

void BuildingTour::RestoreCameraMode() {
    // The player may have switched it back in the settings meanwhile.
    if (std::exchange(tookThirdPersonAway, false) && !IsThirdPerson()) GameMode::I().ThirdPerson();
}

void BuildingTour::LetOtherTourStart() {
    if (otherTour && otherTour->waitingForOtherTour) otherTour->StartTour();
}

void BuildingTour::Appear(SceneObject& object, bool appear) {
    appear ? AppearAnimation(object.GetTransform()) : DisappearAnimation(object.GetTransform());
}

void BuildingTour::AppearAnimation(Transform& transform) {
    transform.GetObject().SetActive(true);
    DisappearAnimationCT.Stop();
    // A second PopUp would read the half-grown scale as the full one and leave the object too
    // small.
    if (std::ranges::count(scalingTransforms, Ref(transform)) > 0) return;
    scalingTransforms.emplace_back(transform);
    Run(PopUp(transform));
}

Routine BuildingTour::PopUp(Ref<Transform> transform) {
    const Vec3 fullScale = transform->LocalScale();
    for (float t = 0; t < 1; t += Time::Delta()) {
        const float size = scaleWithCurve.Evaluate(t);
        // Below 1 the curve's value is squared, and above 1 it counts once: 0.5 gives a quarter of
        // the full scale, 1.2 gives 1.2 times. The start is softer and the overshoot is kept.
        transform->SetLocalScale(fullScale * size * Clamp01(size));
        co_await NextFrame();
        // The object may have been destroyed during the wait.
        if (!transform) co_return;
    }
    transform->SetLocalScale(fullScale);
    // Taken off the list only at full scale, when a new PopUp can read the right size again.
    std::erase(scalingTransforms, transform);

    // Cut out of the ground anew, now that the object stands.
    const Ref<NavObstacle> obstacle = transform->GetObject().GetInParents<NavObstacle>();
    if (!obstacle) co_return;
    obstacle->SetEnabled(false);
    co_await NextFrame();
    // Checked again, because a frame has passed since it was found.
    if (obstacle) obstacle->SetEnabled(true);
}

void BuildingTour::DisappearAnimation(Transform& transform) {
    Log::Info(transform.GetObject().Name());
    // The handle is kept so that AppearAnimation can stop the shrinking.
    DisappearAnimationCT = Run(ShrinkAway(transform));
}
