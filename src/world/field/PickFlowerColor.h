#pragma once

#include <memory>
#include <vector>

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

class JellyBumpReceiver;
class MeshRenderer;
class ParticleSystem;
struct Mesh;

/// Chooses the model and the petal colour of a cell's flower: by its level, or the golden one.
class PickFlowerColor final : public Component {
public:
    void SettupColor(int level);
    /// Shows the plain or the golden model.
    void PickFlowerWorld();

    bool GoldenFlower = false;

    // Of the model now shown.
    Ref<Transform> PickedFlowerChild;
    Ref<JellyBumpReceiver> CurrentReceiver;
    Ref<MeshRenderer> renderer;

    // Set by the cell's template.
    Ref<MeshRenderer> meshFilter;
    std::vector<std::shared_ptr<const Mesh>> meshes;
    /// One for each of `meshes`.
    std::vector<Color> ColorsForParticles;
    Ref<ParticleSystem> leafParticles;
    Ref<SceneObject> goldenFlower;
    Color goldenFlowerColor;
};
