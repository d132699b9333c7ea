#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

class Animator;
class BeeBase;
class BeeStats;
class Cell;
class DynamicJoystick;
class NavAgent;
class ParticleSystem;

/// Flies one bee: the player's by the joystick, a bot to and fro between flowers and the nearer hive base. It also
/// runs while the game is paused.
class AgentMover final : public Component {
public:
    enum class BotBehavior { FindFlower, GoAndGetFlower, ReturnToBase, WaitAndGoFindFlower };

    /// Whether that collider is the player's bee.
    static bool IsPlayer(const Collider& collider);

    bool IsThirdPersonCamera() const { return isThirdPersonCamera; }
    /// Switches between the two camera rigs. Does nothing on a bee that lacks either.
    void SetIsThirdPersonCamera(bool value);
    /// The bee has stayed in one place for a while.
    bool Idle() const { return idle; }
    BotBehavior CurrentBehavior() const { return currentBehavior; }
    /// Where a tilt of the joystick sends the player's bee. Its height is not the bee's: the turned tilt's in the
    /// third-person view, the ground's from above.
    Vec3 SteeringDestination(Vec2 direction) const;

    Ref<NavAgent> agent;
    /// Handed over by the bee's `BeeVisual`.
    Ref<Animator> anim;
    /// While this is off, the player's bee behaves as a bot.
    bool AllowedToMove = true;
    bool Initializated = false;

    // Set by the bee's template and the scene.
    bool Bot = true;
    Ref<DynamicJoystick> joystick;
    Ref<Transform> thirdPersonCamera, topDownCamera;
    Ref<ParticleSystem> StopedMoving;
    /// In game seconds.
    float idleTime = 5;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override { Init(); }
    void OnUpdate() override;

    void Init();
    void FindPortableBeeBase();
    void IdleStateCheck();
    void SetIdle(bool value);
    void SteerByJoystick();
    /// The tilt in the world, turned by the rig of the camera mode.
    Vec3 SteeringDirection(Vec2 direction) const;
    void Animate();

    void RunBotLoop();
    void FindFlower();
    void GoAndGetFlower();
    void ReturnToBase();
    void WaitAndGoFindFlowerFunc();
    Vec3 NearerBase() const;

    Ref<BeeStats> beeStats;
    Ref<BeeBase> beeBase, portableBeeBase;
    bool isThirdPersonCamera = false;

    bool idle = false;
    /// Game seconds spent near `lastPos`.
    float idleStateTimer = 0;
    Vec3 lastPos;

    BotBehavior currentBehavior = BotBehavior::WaitAndGoFindFlower;
    Ref<Cell> currentCell;
    /// Game seconds for which a new bot still stands.
    float waitAfterSpawn = 3;
};
