#pragma once

#include <string>

class SceneObject;

namespace bees {

/// Makes `root` an animated bee: the model of that name with its `EvoForm` and `Animator`.
void BuildModel(SceneObject& root, const std::string& model);

}  // namespace bees
