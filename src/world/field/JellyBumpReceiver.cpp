/*
 * Bump hands the material the flower's position and a point above it, then restarts a clock that
 * OnUpdate passes on every frame until the wobble ends.
 */
#include "world/field/JellyBumpReceiver.h"

#include "platform/core/Time.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"

namespace {

constexpr float kLongestBump = 10;
/// The time that tells the material that the bump is over.
constexpr float kAtRest = 101;

}  // namespace

void JellyBumpReceiver::OnStart() { modelRenderer = GetObject().Require<MeshRenderer>(); }

void JellyBumpReceiver::Bump() {
    if (!modelRenderer) return;
    controlTime = 0;
    const Vec3 position = GetTransform().Position();
    Material& material = modelRenderer->OwnMaterial(materialToBump);
    material.SetVector("_ModelOrigin", Vec4(position, 0));
    material.SetVector("_ImpactOrigin", Vec4(position + kUp, 0));
}

void JellyBumpReceiver::OnUpdate() {
    // The exact comparison holds because rest is assigned from this same constant. A clock of
    // 10.01 jumps to 101, which is sent once before updates stop.
    if (controlTime == kAtRest) return;
    controlTime = controlTime < kLongestBump ? controlTime + Time::Delta() : kAtRest;
    modelRenderer->OwnMaterial(materialToBump).SetFloat("_ControlTime", controlTime);
}
