#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/scene/Component.h"

class MeshRenderer;
struct Mesh;

/// Suits a bee model to its holder. In the world it swings after the bee's heading, leans into the turn and shows
/// the camera its face; on a display bee it takes the finer meshes that a close look needs, and is animated on real
/// time.
class BeeBearing final : public Component {
public:
    explicit BeeBearing(std::string model) : model(std::move(model)) {}

    /// Has the bee take the rounder body of the model NAME_near while it is close to the camera.
    void RoundOffWhenNear();

private:
    void OnEnable() override { heading.reset(); }
    void OnParentChanged() override;
    void OnLateUpdate() override;

    std::string model;
    /// Absent for a bee that has only one body.
    Ref<MeshRenderer> body;
    std::shared_ptr<const Mesh> usualBody, nearBody;
    /// The model's own, in degrees.
    std::optional<float> heading;
    float lean = 0;
};
