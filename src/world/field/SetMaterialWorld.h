#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Component.h"

class Material;
class MeshRenderer;

/// Gives a hexagon the colours of the current world. The worlds go round and round the lists of materials.
class SetMaterialWorld final : public Component {
public:
    using Materials = std::vector<std::shared_ptr<const Material>>;

    /// An empty list changes nothing.
    void PickProp();

    /// The undiscovered one looks the same in every world.
    Ref<MeshRenderer> DefaultCell, ClosedCell, NotDiscoveredCell;
    Materials DefaultMaterials, ClosedMaterials;
};
