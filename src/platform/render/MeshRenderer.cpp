/*
 * Keeps a list of material slots and submits the mesh once for each, at the object's placement
 * with that material's bump applied.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/render/SceneView.h"
#include "platform/scene/Transform.h"

MeshRenderer::MeshRenderer(std::shared_ptr<const Mesh> mesh, std::shared_ptr<const Material> material)
    : mesh(std::move(mesh)) {
    AddMaterial(std::move(material));
}

void MeshRenderer::SetMaterial(std::shared_ptr<const Material> material, int index) {
    // Replacing the whole slot also clears `own`, so the next `OwnMaterial` copies the new
    // material.
    slots.at(index) = {material ? std::move(material) : Material::Default()};
}

void MeshRenderer::AddMaterial(std::shared_ptr<const Material> material) {
    slots.emplace_back();
    SetMaterial(std::move(material), MaterialCount() - 1);
}

Material& MeshRenderer::OwnMaterial(int index) {
    Slot& slot = slots.at(index);
    if (!slot.own) {
        const auto copy = std::make_shared<Material>(*slot.material);
        // Both members refer to the one copy, so what is changed through `own` is what gets drawn.
        slot = {copy, copy.get()};
    }
    return *slot.own;
}

void MeshRenderer::Draw(SceneView& view) const {
    if (!mesh) return;
    for (const Slot& slot : slots) {
        view.AddMesh(mesh, *slot.material, slot.material->Bumped(GetTransform().LocalToWorld()), tint);
    }
}
