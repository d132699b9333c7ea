#pragma once

#include <optional>
#include <string>

#include "platform/scene/Component.h"

/// Suits a bee model to its holder. In the world it swings after the bee's heading, leans into the turn and shows
/// the camera its face; on a display bee it takes the finer meshes that a close look needs, and is animated on real time.
class BeeBearing final : public Component {
public:
    explicit BeeBearing(std::string model) : model(std::move(model)) {}

private:
    void OnEnable() override { heading.reset(); }
    void OnParentChanged() override;
    void OnLateUpdate() override;

    std::string model;
    /// The model's own, in degrees.
    std::optional<float> heading;
    float lean = 0;
};
