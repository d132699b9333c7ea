/*
 * Builds the egg of a cell: a nest, a shell with one mesh for each skin, and a hidden pop-up with
 * a button that offers to open the egg. One animator on the root moves only the shell, so the
 * nest, the shadow and the pop-up stay still while the egg breathes or shakes. A floating,
 * see-through end egg is furnished separately.
 */
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "progression/widgets/ObjectPressed.h"
#include "scenes/Scenery.h"
#include "scenes/WorldLabels.h"
#include "scenes/field/CellParts.h"
#include "scenes/kit/Kit.h"
#include "world/field/EggShakeAnimation.h"
#include "world/field/EggSkins.h"
#include "world/labels/PopUpBillBoard.h"

namespace {

/// In the order of the egg rarities.
constexpr std::string_view kSkins[] = {"eggs/0", "eggs/1", "eggs/2", "eggs/3",        "eggs/4",
                                       "eggs/5", "eggs/6", "eggs/7", "eggs/surprise", "eggs/end"};
constexpr float kEggScale = 1.3f;
constexpr float kShakeSeconds = 0.8f;

void AddWobble(SceneObject& egg, SceneObject& shell) {
    auto& animator = egg.Add<Animator>();
    animator.AddPart(shell.GetTransform());
    animator.AddState({"Breathe", [](float seconds, Animator::Pose pose) {
                           // Height grows as the width shrinks, by at most 2.5 percent, so the
                           // shell seems to keep its volume.
                           const float breath = 0.025f * std::sin(seconds * 3);
                           pose[0].scale = {1 - breath, 1 + breath, 1 - breath};
                           pose[0].degrees.z = 2.5f * std::sin(seconds * 1.5f);
                       }});
    animator.AddState({"Shake", [](float seconds, Animator::Pose pose) {
                           // Rises from 0 to 1 at 0.4 s and falls back to 0 at 0.8 s. The clamp
                           // holds it there, so the shell is upright when the state is left.
                           const float strength = std::sin(kPi * Clamp01(seconds / kShakeSeconds));
                           pose[0].degrees.z = 15 * strength * std::sin(seconds * 30);
                           pose[0].offset.y = 0.12f * strength;
                       }});
    animator.AddTransition({.to = "Shake", .parameter = "Shake", .blendSeconds = 0.05f});
    animator.AddTransition({.from = "Shake", .to = "Breathe", .after = kShakeSeconds});
    egg.Add<EggShakeAnimation>();
}

void AddAdSuggestion(SceneObject& egg) {
    SceneObject& popUp = AddChildAt(egg, "AdSuggestion", {0, 3.25f, 0});
    popUp.SetActive(false);
    AddPop(popUp);

    SceneObject& button = popUp.AddChild("EggAd");
    // The collider is on the button and the press effect on its child, so the area that takes the
    // press does not shrink with the picture.
    button.Add<Collider>(ColliderShape::Sphere(1.1f));
    SceneObject& look = button.AddChild("Look");
    auto& press = button.Add<ObjectPressed>();
    press.InvokeCellEggAdPressed = true;
    press.pressTransformEffect = look.GetTransform();
    press.pressCurve = {{0, 1}, {0.2f, 0.85f}, {0.6f, 1.06f}, {1, 1}};
    popUp.Add<PopUpBillBoard>().AdButton = button;

    // Narrow enough to stand between the two cells behind the egg, and between the eggs that they may hold.
    SceneObject& face = AddWorldCanvas(look, "Face", {}, {106, 86});
    // Multiplies the scale that the canvas already has; setting 0.7 outright would lose it.
    face.GetTransform().SetLocalScale(face.GetTransform().LocalScale() * 0.7f);
    kit::Shape(face, "ui/button_blue");
    kit::Icon(face, "icons/play", kit::Top(0, -7, 42, 38));
    kit::Outlined(face, "SID_OPEN_EGG", kit::Bottom(0, 14, 94, 30), 24).SetWrap(false);
}

void BuildEgg(SceneObject& root) {
    AddPop(root);
    AddShadow(root, 1.1f);
    SceneObject& nest = AddMesh(root, "eggs/nest").GetObject();
    nest.GetTransform().SetLocalScale(kEggScale);

    SceneObject& shell = nest.AddChild("Shell");
    shell.Add<EggSkins>();
    // The meshes must follow the order of `kSkins`, as a skin is known by its place among the
    // shell's children.
    for (std::string_view skin : kSkins) AddMesh(shell, skin);
    AddWobble(root, shell);
    AddAdSuggestion(root);
}

}  // namespace

Template EggTemplate() { return {"Egg", BuildEgg}; }

// Has the scale of the real egg but no nest, shell or button. It drifts 0.15 up and down, once in
// about 3.9 s.
void FurnishEndEggAhead(SceneObject& root) {
    MeshRenderer& ghost = AddMesh(root, "eggs/end", {0, 0.6f, 0});
    ghost.GetTransform().SetLocalScale(kEggScale);
    ghost.tint = kWhite.WithAlpha(0.7f);
    AddLoop(ghost.GetObject(), [](float seconds, auto& pose) { pose.offset.y = 0.15f * std::sin(seconds * 1.6f); });
}
