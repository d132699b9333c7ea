/*
 * Stretches a flat band from one object to another. The mesh is looked up once at the start. After
 * that, each late update measures the way between the two and derives the heading, size, length
 * and texture tiling from it.
 */
#include "progression/tutorials/RotateArrowTutorial.h"

#include "platform/core/Time.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"

namespace {

// Distances to the target.
constexpr float kGoneAt = 1.19f;
constexpr float kFullSizeAt = 1.4f;

}  // namespace

void RotateArrowTutorial::TurnOnArrow(bool enable) { sprite->SetEnabled(enable); }

void RotateArrowTutorial::OnStart() { ArrowRenderer = Arrow->GetObject().GetInChildren<MeshRenderer>(); }

void RotateArrowTutorial::OnLateUpdate() {
    if (!target || !ArrowRenderer) return;
    const Vec3 position = copyPosition->Position();
    const Vec3 way = target->Position() - position;
    const float distance = glm::length(way);

    Transform& transform = GetTransform();
    transform.SetPosition(position);
    // Height is left out of the heading, so the band stays level when the two stand at different
    // heights.
    transform.SetRotation(LookRotation({way.x, 0, way.z}));
    // Halfway between the two limits, at a distance of 1.295, the factor is 0.5.
    transform.SetLocalScale(InverseLerp(kGoneAt, kFullSizeAt, distance));
    Arrow->SetLocalScale({1, 1, distance});

    // The texture repeats, so dropping whole turns costs nothing and keeps the precision.
    offset = std::fmod(offset - Time::Delta(), 1.0f);
    Material& material = ArrowRenderer->OwnMaterial();
    material.SetMainTextureOffset({offset, 0});
    // Tiling grows with the length, so the chevrons keep their size instead of stretching: at
    // distance 3 the texture repeats three times.
    material.SetMainTextureScale({distance, 1});
}
