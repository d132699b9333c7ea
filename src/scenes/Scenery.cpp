#include "scenes/Scenery.h"

#include "platform/model/Models.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/Binding.h"
#include "world/field/SetMaterialWorld.h"

namespace {

// In the order of the worlds, round and round.
constexpr std::string_view kGrounds[] = {"worlds/meadow",  "worlds/autumn", "worlds/snow",
                                         "worlds/blossom", "worlds/desert", "worlds/twilight"};
constexpr std::string_view kCombs[] = {"combs/honey", "combs/amber"};

SetMaterialWorld::Materials LoadAll(std::span<const std::string_view> names) {
    SetMaterialWorld::Materials materials;
    for (std::string_view name : names) materials.push_back(Material::Load(name));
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
    animator.AddState(
        {"Loop", [motion = std::move(motion)](float seconds, Animator::Pose pose) { motion(seconds, pose[0]); }});
}

void UseWorldPalette(SceneObject& object, MeshRenderer& ground, MeshRenderer* comb) {
    auto& palette = object.Add<SetMaterialWorld>();
    palette.DefaultCell = ground;
    palette.DefaultMaterials = LoadAll(kGrounds);
    palette.ClosedCell = comb;
    if (comb) palette.ClosedMaterials = LoadAll(kCombs);
    object.Add<Binding>().Created.Subscribe(palette, &SetMaterialWorld::PickProp);
}
