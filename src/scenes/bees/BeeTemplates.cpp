#include "scenes/bees/BeeTemplates.h"

#include <fmt/format.h>

#include "platform/animation/Animator.h"
#include "platform/assets/Addressables.h"
#include "platform/navigation/NavAgent.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/render/BlobShadow.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "scenes/bees/BeeBearing.h"
#include "scenes/bees/BeeEffects.h"
#include "scenes/bees/BeeModel.h"
#include "scenes/bees/BeeMuster.h"
#include "scenes/kit/Palette.h"
#include "world/bees/AgentMover.h"
#include "world/bees/BeeEnchantmentViewer.h"
#include "world/bees/BeeStats.h"
#include "world/bees/BeeVisual.h"
#include "world/bees/DynamicJoystick.h"
#include "world/bees/SuperBeeAppearDissapear.h"

namespace bees {
namespace {

/// Of the model above the ground: clear of closed cells and fences. The player's bee passes over the bots.
constexpr float kFlyingHeight = 1.3f;
constexpr float kPlayerFlyingHeight = 1.75f;
/// In the world the bees are drawn larger than their models and their colliders: they are what the player watches.
constexpr float kWorldScale = 1.35f;
constexpr float kBodyRadius = 0.4f;

constexpr float kPlayerAcceleration = 60;
constexpr float kBotAcceleration = 30;
/// A bot hovers at the rim of its flower, where it hides neither the flower nor the next bot.
constexpr float kBotStoppingDistance = 0.8f;
constexpr float kBotPersonalSpace = 1;

constexpr Color kPortalLight = Color::Hex(0xA678FF);
/// Shows a display bee's face and flank.
constexpr float kDisplayHeading = 155;
constexpr float kSpawnEffectSeconds = 2;

constexpr float kJoystickRingSize = 150;
constexpr float kJoystickKnobSize = 68;

/// Where the body is, for the model and for the effects that outlast it.
SceneObject& AddLifted(SceneObject& root, std::string name, float height) {
    SceneObject& child = root.AddChild(std::move(name));
    child.GetTransform().SetLocalPosition(kUp * (height - kRootHeight));
    return child;
}

/// What every bee of the world has. Its model holder is the first child.
SceneObject& BuildFlier(SceneObject& root, float flyingHeight, float shadowRadius) {
    root.Add<Collider>(ColliderShape::Sphere(kBodyRadius), Layer::Actors);
    root.Add<NavAgent>().height = kRootHeight;
    // In this order: the player's mover sets every speed on its first frame, and the stats have to be listening.
    root.Add<BeeStats>();
    root.Add<AgentMover>();

    SceneObject& holder = AddLifted(root, "Model", flyingHeight);
    holder.GetTransform().SetLocalScale(kWorldScale);
    holder.Add<BeeVisual>();
    holder.Add<BlobShadow>(shadowRadius);
    return holder;
}

SceneObject& BuildWorker(SceneObject& root, float shadowRadius) {
    SceneObject& holder = BuildFlier(root, kFlyingHeight, shadowRadius);
    NavAgent& agent = root.Require<NavAgent>();
    agent.acceleration = kBotAcceleration;
    agent.stoppingDistance = kBotStoppingDistance;
    agent.personalSpace = kBotPersonalSpace;
    root.Require<AgentMover>().StopedMoving = AddPollenMotes(holder);
    return holder;
}

/// For a bee whose look never changes.
void AddOwnModel(SceneObject& holder, const std::string& name) {
    SceneObject& model = holder.AddChild("Bee");
    BuildModel(model, name);
    BeeVisual& visual = holder.Require<BeeVisual>();
    visual.EvoFormObject = model.Require<EvoForm>();
    visual.SetCurAnim(&model.Require<Animator>());
}

void BuildDisplayHolder(SceneObject& holder) {
    holder.GetTransform().SetLocalRotation(Euler({0, kDisplayHeading, 0}));
    holder.Add<BeeVisual>().smokeParticle = AddSmoke(holder, Setting::Screen);
}

RectTransform& AddJoystickPart(SceneObject& parent, std::string name, std::string_view sprite, float size) {
    RectTransform& rect = RectTransform::Create(parent, std::move(name)).SetSize(Vec2(size));
    rect.GetObject().Add<Image>(sprite).SetPresses(Presses::PassThrough);
    return rect;
}

}  // namespace

void RegisterModels() {
    for (int id = 0; id < kRarityCount; ++id) {
        const auto build = [id](SceneObject& root) {
            BuildModel(root, fmt::format("bees/{}", id));
            root.Require<BeeBearing>().RoundOffWhenNear();
        };
        Addressables::Register(BeeVisual::AddressOf(id), Template(fmt::format("Bee_{}", id), build));
    }
}

Template Bot() {
    return Template("Bot", [](SceneObject& root) {
        SceneObject& holder = BuildWorker(root, 0.38f);
        holder.Add<BeeMuster>();
        holder.Require<BeeVisual>().smokeParticle = AddSmoke(holder, Setting::World);
        AddAuras(holder, root.Add<BeeEnchantmentViewer>(), Setting::World);
    });
}

Template Player() {
    return Template("Player", [](SceneObject& root) {
        SceneObject& holder = BuildFlier(root, kPlayerFlyingHeight, 0.5f);
        AddOwnModel(holder, "bees/player");
        root.Require<NavAgent>().acceleration = kPlayerAcceleration;
        AgentMover& mover = root.Require<AgentMover>();
        mover.Bot = false;
        mover.StopedMoving = AddSnoring(holder);
        SceneObject& effects = AddLifted(root, "Effects", kPlayerFlyingHeight);
        root.Require<BeeStats>().TeleportParticleSystem = AddTeleport(effects, kPortalLight);
    });
}

Template SuperBee(Transform& player) {
    return Template("SuperBee", [player = Ref<Transform>(player)](SceneObject& root) {
        SceneObject& holder = BuildWorker(root, 0.6f);
        AddOwnModel(holder, "bees/super");
        AddTrail(holder, kit::kHoney);
        root.Require<BeeStats>().SuperBee = true;

        SceneObject& effects = AddLifted(root, "Effects", kFlyingHeight);
        auto& visit = root.Add<SuperBeeAppearDissapear>();
        visit.Appear = AddArrival(effects, kit::kHoney);
        visit.Dissapear = AddTeleport(effects, kit::kHoney);
        visit.player = player;
        root.SetActive(false);
    });
}

Template DisplayBee() { return Template("DisplayBee", BuildDisplayHolder); }

Template PreviewBee() {
    return Template("PreviewBee", [](SceneObject& root) {
        root.Add<BeeStats>().previewEnchantBee = true;
        SceneObject& holder = root.AddChild("Model");
        BuildDisplayHolder(holder);
        AddAuras(holder, root.Add<BeeEnchantmentViewer>(), Setting::Screen);
    });
}

Template SpawnEffect() {
    /// Plays the effects below it once the object stands in the scene.
    class Greeting final : public Component {
        void OnCreate() override { GetObject().DestroyAfter(kSpawnEffectSeconds); }
        void OnStart() override { GetObject().GetInChildren<ParticleSystem>()->Play(); }
    };
    return Template("BeeSpawn", [](SceneObject& root) {
        AddArrival(AddLifted(root, "Effects", kFlyingHeight), kit::kHoney);
        root.Add<Greeting>();
    });
}

DynamicJoystick& AddJoystick(SceneObject& canvas) {
    SceneObject& area = RectTransform::Create(canvas, "Joystick").Stretch().GetObject();
    area.Add<Image>(Color{}).SetPresses(Presses::WorldFirst);
    RectTransform& ring = AddJoystickPart(area, "Ring", "ui/joystick_ring", kJoystickRingSize);
    RectTransform& knob = AddJoystickPart(ring.GetObject(), "Knob", "ui/joystick_knob", kJoystickKnobSize);

    DynamicJoystick& joystick = area.Add<DynamicJoystick>();
    joystick.background = ring;
    joystick.handle = knob;
    return joystick;
}

}  // namespace bees
