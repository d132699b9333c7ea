#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/model/Models.h"
#include "platform/render/Mesh.h"

/// A part and its mesh, before that is shared with other models.
struct BuiltPart {
    ModelPart part;
    Mesh mesh;
    /// Without the shapes that are marked `fine`.
    Mesh distant;
};

/// Answers the text of a model by its name, or nothing when there is no such model.
using ModelReader = std::function<std::optional<std::string>(const std::string& name)>;

/// Carries out a model file and those that it includes (docs/models.md). Throws ModelError.
std::vector<BuiltPart> BuildModel(const std::string& name, const ModelReader& read);
