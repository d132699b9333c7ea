/*
 * Picks the materials of the open and the closed hexagon from the world's number, which counts
 * from 1.
 */
#include "world/field/SetMaterialWorld.h"

#include "platform/render/MeshRenderer.h"
#include "world/state/SingletoneMain.h"

void SetMaterialWorld::PickProp() {
    const auto worldsBefore = static_cast<std::size_t>(SingletoneMain::Stats().World() - 1);
    std::size_t index = worldsBefore;
    if (!DefaultMaterials.empty()) {
        index %= DefaultMaterials.size();
        DefaultCell->SetMaterial(DefaultMaterials[index]);
    }
    if (ClosedMaterials.empty()) return;
    // With 3 default and 2 closed materials, world 6 gives 5 % 3 = 2, which is out of range here,
    // so 5 % 2 = 1 is used.
    if (index >= ClosedMaterials.size()) index = worldsBefore % ClosedMaterials.size();
    ClosedCell->SetMaterial(ClosedMaterials[index]);
}
