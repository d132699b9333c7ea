#pragma once

#include "platform/core/Math.h"

class DeformMerge;
class SceneObject;

namespace modify {

/// Adds a child to `stage` at `center`, with a `DeformMerge` that has its swirl and a burst for each rarity.
DeformMerge& AddDeformMerge(SceneObject& stage, Vec3 center);

}  // namespace modify
