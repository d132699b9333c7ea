#include "platform/audio/AudioListener.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "scenes/Scenery.h"
#include "scenes/WorldLook.h"
#include "scenes/bees/BeeTemplates.h"
#include "scenes/level/Level.h"
#include "world/bees/AgentMover.h"
#include "world/bees/DynamicJoystick.h"
#include "world/level/CameraFollow.h"
#include "world/level/GameMode.h"

namespace {

/// The bee begins by looking at the player.
constexpr float kGreetingHeading = 140;

/// The confetti that greets the end of a world, just in front of the lens.
void AddCelebration(SceneObject& camera, float fieldOfView) {
    constexpr float kDistance = 8;
    const float halfHeight = kDistance * std::tan(glm::radians(fieldOfView / 2));
    SceneObject& confetti = AddChildAt(camera, "Celebration", {0, 0, kDistance});
    confetti.GetTransform().SetLocalScale(halfHeight);
    confetti.Add<ParticleSystem>(ParticleSettings{.sprite = "fx/star",
                                                  .duration = 1.2f,
                                                  .space = Space::Local,
                                                  .burst = 24,
                                                  .rate = 40,
                                                  .radius = 0.12f,
                                                  .lifetime = {1, 1.5f},
                                                  .speed = {0.6f, 1.3f},
                                                  .size = {0.04f, 0.09f},
                                                  .spin = {90, 260},
                                                  .color = Color::Hex(0xFFD84A),
                                                  .secondColor = Color::Hex(0xE6A8FF),
                                                  .drag = 0.9f});
}

/// `pitch` degrees down onto a point `ahead` of the rig, from `distance` away.
Camera& AddCamera(SceneObject& rig, float pitch, float distance, float fieldOfView, float ahead) {
    const Quat looking = Euler({pitch, 0, 0});
    SceneObject& object = AddChildAt(rig, "Camera", kForward * ahead - looking * kForward * distance);
    object.GetTransform().SetLocalRotation(looking);
    AddCelebration(object, fieldOfView);
    auto& camera = object.Add<Camera>();
    camera.fieldOfView = fieldOfView;
    DressForWorld(object, [&camera](const WorldLook& look) {
        camera.background = camera.lighting.fog = look.haze;
        camera.zenith = look.zenith;
        camera.lighting.sun = look.sun;
        camera.lighting.sky = look.skyLight;
    });
    return camera;
}

CameraFollow& AddRig(std::string name, Transform& player) {
    SceneObject& rig = SceneObject::Create(std::move(name));
    rig.GetTransform().SetPosition(player.Position());
    auto& follow = rig.Add<CameraFollow>();
    follow.player = player;
    return follow;
}

}  // namespace

Camera& AddTopDownCamera(SceneObject& rig) {
    Camera& camera = AddCamera(rig, 53, 34, 41, 0);
    // Just enough to give the far edge of the picture the colour of the world's air.
    camera.lighting.fogStart = 38;
    camera.lighting.fogEnd = 72;
    return camera;
}

void BuildPlayer(Level& level) {
    SceneObject& bee = bees::Player().Instantiate(Places::kPlayerStart);
    bee.GetTransform().SetRotation(Euler({0, kGreetingHeading, 0}));
    // The ears are the bee's: both cameras are too far away to hear an egg rattle.
    bee.Add<AudioListener>();
    auto& mover = bee.Require<AgentMover>();
    mover.joystick = bees::AddJoystick(level.controls);
    level.mode.PlayerMover = mover;

    CameraFollow& topDown = AddRig("TopDownRig", bee.GetTransform());
    AddTopDownCamera(topDown.GetObject());
    mover.topDownCamera = topDown.GetTransform();

    // Both rigs start active, to take their offsets while the bee is at its start. Starting the world picks one.
    CameraFollow& behind = AddRig("ThirdPersonRig", bee.GetTransform());
    behind.ThirdPerson = true;
    Lighting& haze = AddCamera(behind.GetObject(), 23, 18.5f, 58, 6).lighting;
    haze.fogStart = 21;
    haze.fogEnd = 110;
    mover.thirdPersonCamera = behind.GetTransform();
}
