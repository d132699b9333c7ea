#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

class SceneObject;
struct Mesh;

/// A piece of a model that moves by itself. Shapes outside every `part` block make up the part "Body".
struct ModelPart {
    std::string name;
    /// Index of an earlier part, or nothing for a part of the model itself.
    std::optional<size_t> parent;
    /// In the model's space. The mesh lies round it.
    Vec3 pivot;
    /// Empty for the default material.
    std::string material;
    /// Equal parts of different models share one mesh, so that they are drawn together.
    std::shared_ptr<const Mesh> mesh;
};

struct Model {
    std::vector<ModelPart> parts;
};

/// The files under assets/models (docs/models.md), named without folder or ending: "props/tree".
/// Each is built on first use and kept for the life of the program. One that is missing or malformed
/// is logged with its name and line, and comes back empty.
namespace Models {

const Model& Load(std::string_view name);

/// All the parts as one mesh, at rest and without their materials. Never null.
std::shared_ptr<const Mesh> LoadMesh(std::string_view name);

}  // namespace Models

/// Gives `parent` one child for each part of the model, named after it, standing at its pivot and drawn by a
/// MeshRenderer.
void AddModel(SceneObject& parent, std::string_view name);
