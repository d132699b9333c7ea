#pragma once

#include <memory>
#include <vector>

#include "platform/render/Drawable.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

/// Draws a mesh at its object's place, once with each of its materials.
class MeshRenderer final : public Drawable {
public:
    /// Without a material it takes the default one.
    explicit MeshRenderer(std::shared_ptr<const Mesh> mesh = {}, std::shared_ptr<const Material> material = {});

    /// Null draws nothing.
    std::shared_ptr<const Mesh> mesh;
    /// Multiplies every colour. An alpha below 1 makes even an opaque material see-through.
    Color tint = kWhite;

    int MaterialCount() const { return static_cast<int>(slots.size()); }
    const std::shared_ptr<const Material>& SharedMaterial(int index = 0) const { return slots.at(index).material; }
    void SetMaterial(std::shared_ptr<const Material> material, int index = 0);
    void AddMaterial(std::shared_ptr<const Material> material);
    /// This renderer's own copy of that material, made at the first call: changing it changes no other renderer.
    Material& OwnMaterial(int index = 0);

    void Draw(SceneView& view) const override;

private:
    struct Slot {
        std::shared_ptr<const Material> material;
        /// The same material, once it is this renderer's own.
        Material* own = nullptr;
    };

    std::vector<Slot> slots;
};
