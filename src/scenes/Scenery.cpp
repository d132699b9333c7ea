/*
 * Small building steps for objects in the world: placed children, meshes, endless motions, shadows
 * and looks that depend on the world. Most take effect at once, but the choice of world is put off
 * until a `Binding` reports `Created`, because the current world cannot be asked for during
 * building.
 */
#include "scenes/Scenery.h"

#include "platform/model/Models.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/Binding.h"
#include "scenes/WorldLook.h"
#include "world/field/SetMaterialWorld.h"

namespace {

// The member pointer lets one loop serve both `ground` and `comb`. The result follows the order of
// `WorldLook::All()` and keeps repeated names, so that an index means the same look in either
// list.
SetMaterialWorld::Materials OfEveryWorld(std::string_view WorldLook::*name) {
    SetMaterialWorld::Materials materials;
    for (const WorldLook& look : WorldLook::All()) materials.push_back(Material::Load(look.*name));
    return materials;
}

}  // namespace

SceneObject& AddChildAt(SceneObject& parent, std::string name, Vec3 position) {
    SceneObject& child = parent.AddChild(std::move(name));
    child.GetTransform().SetLocalPosition(position);
    return child;
}

MeshRenderer& AddMesh(SceneObject& parent, std::string_view model, Vec3 position) {
    return AddChildAt(parent, std::string(model), position).Add<MeshRenderer>(Models::LoadMesh(model));
}

void AddLoop(SceneObject& part, std::function<void(float, Animator::PartPose&)> motion) {
    auto& animator = part.Add<Animator>();
    animator.AddPart(part.GetTransform());
    // The animator has just this one part, hence `pose[0]`.
    animator.AddState(
        {"Loop", [motion = std::move(motion)](float seconds, Animator::Pose pose) { motion(seconds, pose[0]); }});
}

void AddShadow(SceneObject& object, float radius) { object.Add<BlobShadow>(radius).strength = 0.26f; }

void DressForWorld(SceneObject& object, std::function<void(const WorldLook&)> dress) {
    // `Current()` must stay inside the lambda; called outside it, it would run while the scene is
    // still being built.
    object.Add<Binding>().Created.Subscribe(object, [dress = std::move(dress)] { dress(WorldLook::Current()); });
}

void UseWorldPalette(SceneObject& object, MeshRenderer& ground, MeshRenderer* comb) {
    auto& palette = object.Add<SetMaterialWorld>();
    palette.DefaultCell = ground;
    palette.DefaultMaterials = OfEveryWorld(&WorldLook::ground);
    palette.ClosedCell = comb;
    // Without a comb the closed materials stay empty, to match the null `ClosedCell`.
    if (comb) palette.ClosedMaterials = OfEveryWorld(&WorldLook::comb);
    object.Add<Binding>().Created.Subscribe(palette, &SetMaterialWorld::PickProp);
}
