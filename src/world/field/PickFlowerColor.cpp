/*
 * Shows one of two flower models and matches the particle colour to it. SettupColor switches the
 * model first, so the references to the shown one are already renewed when it returns early for
 * the golden flower.
 */
#include "world/field/PickFlowerColor.h"

#include "platform/particles/ParticleSystem.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"
#include "world/field/JellyBumpReceiver.h"

void PickFlowerColor::SettupColor(int level) {
    PickFlowerWorld();
    if (GoldenFlower) return leafParticles->SetStartColor(goldenFlowerColor);
    // Levels wrap round the list: with 4 meshes, level 5 takes index 1. The list must not be
    // empty.
    const std::size_t index = static_cast<std::size_t>(level) % meshes.size();
    meshFilter->mesh = meshes[index];
    leafParticles->SetStartColor(ColorsForParticles[index].WithAlpha(1));
}

void PickFlowerColor::PickFlowerWorld() {
    SceneObject& plain = meshFilter->GetObject();
    plain.SetActive(!GoldenFlower);
    goldenFlower->SetActive(GoldenFlower);

    const SceneObject& shown = GoldenFlower ? *goldenFlower : plain;
    PickedFlowerChild = shown.GetTransform();
    CurrentReceiver = shown.Get<JellyBumpReceiver>();
    renderer = shown.Get<MeshRenderer>();
}
