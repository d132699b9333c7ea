/*
 * Turns a label to a remembered camera on every update and sets its alpha by distance. The camera
 * and its mode are taken at the start and again whenever GameMode raises OnCameraChange, so a
 * change of mode must raise that event to reach the labels.
 */
#include "world/labels/BillBoard.h"

#include "platform/render/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "world/bees/AgentMover.h"
#include "world/labels/BillBoardMoneyAdd.h"
#include "world/level/GameMode.h"

void BillBoard::PickCamera() {
    if (const Camera* camera = Camera::Main()) CamTransform = camera->GetTransform();
    const Ref<AgentMover>& player = GameMode::I().PlayerMover;
    SetThirdperson(player && player->IsThirdPersonCamera());
}

void BillBoard::SetThirdperson(bool value) {
    thirdperson = value;
    // OnUpdate leaves the alpha alone outside third person, so a half-faded label would otherwise
    // stay that way.
    if (canvasGroup) canvasGroup->SetAlpha(1);
}

void BillBoard::OnEnable() {
    // It may be drawn before its next update.
    if (const Camera* camera = Camera::Main()) Face(camera->GetTransform());
}

void BillBoard::OnStart() {
    PickCamera();
    GameMode::I().OnCameraChange.Subscribe(*this, &BillBoard::PickCamera);
    // Fetched after PickCamera, so that first call does not touch the alpha.
    canvasGroup = GetObject().Get<CanvasGroup>();
    isAmountLabel = GetObject().Get<BillBoardMoneyAdd>() != nullptr;
}

void BillBoard::OnUpdate() {
    if (!CamTransform) return;
    Face(*CamTransform);
    if (!thirdperson || !fadeAway || isAmountLabel || !canvasGroup) return;
    const float distance = glm::distance(GetTransform().Position(), CamTransform->Position());
    // With the limit at 15, the alpha is 1 up to 15 units, 0.5 at 15.5 and 0 from 16 on.
    canvasGroup->SetAlpha(Clamp01(1 - (distance - fadeMaxDistance)));
}

// With the camera's own up, so that the text stays level at the edges of the screen.
void BillBoard::Face(const Transform& camera) { GetTransform().LookAt(camera.Position(), camera.LocalToWorld()[1]); }
