/*
 * Moves a bee across the field, either by the player's joystick or by a small state machine that
 * gathers pollen and carries it to a base. Init must run before the bee moves; until then each
 * update only checks for idleness. After that, every frame either steers or runs one step of the
 * current behaviour, and both work by giving the navigation agent a destination. The bot loop
 * reads pollen levels from the cell and the bee's stats to decide when to change behaviour.
 */
#include "world/bees/AgentMover.h"

#include "platform/animation/Animator.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/navigation/NavAgent.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "world/bees/BeeBase.h"
#include "world/bees/BeeStats.h"
#include "world/bees/DynamicJoystick.h"
#include "world/field/Cell.h"
#include "world/level/GameMode.h"

namespace {

constexpr float kSuperBeeWaitAfterSpawn = 0.75f;
/// A bee that stays within this distance of one spot becomes idle.
constexpr float kIdleRadius = 1;
/// A smaller tilt of the joystick does not turn the bee.
constexpr float kSmallestTurningTilt = 0.01f;

}  // namespace

// Looks only at the collider's own object; one without a mover is not a player.
bool AgentMover::IsPlayer(const Collider& collider) {
    const AgentMover* mover = collider.GetObject().Get<AgentMover>();
    return mover && !mover->Bot;
}

void AgentMover::OnCreate() {
    agent = GetObject().Get<NavAgent>();
    beeStats = GetObject().Get<BeeStats>();
}

void AgentMover::OnEnable() {
    BeeBase::OnEnablePortable.Subscribe(*this, &AgentMover::FindPortableBeeBase);
    // A super bee may have been away when the portable base was built.
    FindPortableBeeBase();
}

void AgentMover::OnDisable() { BeeBase::OnEnablePortable.Unsubscribe(*this); }

void AgentMover::Init() {
    beeBase = GameMode::I().BeeBeeBase;
    FindPortableBeeBase();
    // The loop starts with the wait even for bees that have none to serve, since this state also
    // switches the agent on.
    currentBehavior = BotBehavior::WaitAndGoFindFlower;
    Initializated = true;
    if (beeStats->SuperBee) waitAfterSpawn = kSuperBeeWaitAfterSpawn;
    if (Bot) return;
    // The player's bee is turned by SteerByJoystick, and the agent would otherwise turn it as
    // well.
    agent->updateRotation = false;
    GameMode::I().OnUpdateValues.Raise();
}

void AgentMover::FindPortableBeeBase() {
    // With no portable base active, the earlier reference is kept.
    if (BeeBase* base = BeeBase::ActivePortable()) portableBeeBase = base;
}

void AgentMover::SetIsThirdPersonCamera(bool value) {
    // Both cameras are needed, for one is switched off as the other goes on.
    if (!thirdPersonCamera || !topDownCamera) return;
    isThirdPersonCamera = value;
    thirdPersonCamera->GetObject().SetActive(value);
    topDownCamera->GetObject().SetActive(!value);
}

void AgentMover::OnUpdate() {
    IdleStateCheck();
    if (!Initializated) return;
    // A player's bee that is not allowed to move is run by the bot loop and gathers by itself.
    if (!Bot && AllowedToMove) {
        SteerByJoystick();
    } else {
        RunBotLoop();
    }
    if (anim) Animate();
}

void AgentMover::IdleStateCheck() {
    const Vec3 position = GetTransform().Position();
    // Distance is measured from the last recorded spot, not from the last frame, so slow movement
    // counts too: steps of 0.4 reach 1.2 on the third frame, which records a new spot and restarts
    // the timer.
    if (glm::distance(position, lastPos) > kIdleRadius) {
        lastPos = position;
        idleStateTimer = 0;
    } else {
        idleStateTimer += Time::Delta();
    }
    SetIdle(idleStateTimer > idleTime);
}

void AgentMover::SetIdle(bool value) {
    // The new value is stored in any case; the effect is started or stopped only when the value
    // changes, and not restarted every frame.
    if (std::exchange(idle, value) == value || !StopedMoving) return;
    if (idle) {
        StopedMoving->Play();
    } else {
        StopedMoving->Stop();
    }
}

void AgentMover::SteerByJoystick() {
    const Vec2 input = joystick->Direction();
    const Vec3 turned = SteeringDirection(input);
    // The bee keeps its heading when the joystick is released, as a zero vector has no direction
    // to face, and also while the game is paused.
    if (glm::length(turned) > kSmallestTurningTilt && Time::Delta() > 0) {
        // The height is dropped so that a tilted camera does not tilt the bee.
        GetTransform().SetRotation(LookRotation({turned.x, 0, turned.z}));
    }
    // The bot loop's opening wait switches the agent off, and the player may be back before that wait is over.
    agent->SetEnabled(true);
    agent->SetDestination(SteeringDestination(input));
}

Vec3 AgentMover::SteeringDirection(Vec2 direction) const {
    return (isThirdPersonCamera ? thirdPersonCamera : topDownCamera)->Rotation() * Vec3{direction.x, 0, direction.y};
}

// The top-down view adds the tilt straight to the world axes: from x 10, z 5, a tilt of (0.6, 0.8)
// leads to (10.6, 0, 5.8). The third-person view first turns the tilt by the camera, so that
// pushing up means away from the viewer.
Vec3 AgentMover::SteeringDestination(Vec2 direction) const {
    const Vec3 here = GetTransform().Position();
    if (!isThirdPersonCamera) return {here.x + direction.x, 0, here.z + direction.y};
    const Vec3 turned = SteeringDirection(direction);
    return {here.x + turned.x, turned.y, here.z + turned.z};
}

void AgentMover::Animate() {
    // An agent with no speed counts as standing, which avoids a division by zero.
    const float ratio = agent->speed > 0 ? glm::length(agent->Velocity()) / agent->speed : 0;
    // At rest the multiplier keeps its last value, and bMoving alone ends the movement.
    if (ratio > 0) anim->SetFloat("fSpeedMultiplier", ratio);
    anim->SetBool("bMoving", ratio > 0);
}

void AgentMover::RunBotLoop() {
    switch (currentBehavior) {
        case BotBehavior::FindFlower: return FindFlower();
        case BotBehavior::GoAndGetFlower: return GoAndGetFlower();
        case BotBehavior::ReturnToBase: return ReturnToBase();
        case BotBehavior::WaitAndGoFindFlower: return WaitAndGoFindFlowerFunc();
    }
}

// Tries one random cell per frame and stays in this state until it draws one with pollen. With no
// flower cells at all, the agent keeps its earlier destination.
void AgentMover::FindFlower() {
    const std::vector<Ref<Cell>>& flowers = GameMode::I().AllFlowerCells;
    if (flowers.empty()) return;
    currentCell = flowers[Random::Range(0, static_cast<int>(flowers.size()))];
    if (currentCell && currentCell->Pollen() > 0) {
        currentBehavior = BotBehavior::GoAndGetFlower;
    } else {
        // Until a draw succeeds, a bee with pollen heads for a base and an empty one stays where
        // it is.
        agent->SetDestination(beeStats->CurrentPollen() > 0 ? NearerBase() : GetTransform().Position());
    }
}

// The checks run in sequence and the last one that applies wins, so a bee that fills up just as
// the flower runs out goes to the base and does not look for another flower.
void AgentMover::GoAndGetFlower() {
    agent->SetDestination(currentCell->GetTransform().Position());
    if (currentCell->CurrentCellState() != CellState::Flower) currentBehavior = BotBehavior::FindFlower;
    if (currentCell->Pollen() <= 0) {
        // The flower is counted when it is used up, and only for a bee that carries pollen.
        if (beeStats->CurrentPollen() > 0) beeStats->SetCurrentFlowers(beeStats->CurrentFlowers() + 1);
        currentBehavior = BotBehavior::FindFlower;
    }
    if (beeStats->IsFull()) currentBehavior = BotBehavior::ReturnToBase;
}

// The nearer base is chosen anew each frame, so a portable base that appears on the way can still
// become the goal. The bee leaves once its pollen is gone.
void AgentMover::ReturnToBase() {
    agent->SetDestination(NearerBase());
    if (beeStats->CurrentPollen() <= 0) currentBehavior = BotBehavior::FindFlower;
}

void AgentMover::WaitAndGoFindFlowerFunc() {
    const bool waiting = waitAfterSpawn > 0;
    // The agent stays off during the wait and comes back on in the frame that ends it, before
    // FindFlower sets a destination.
    agent->SetEnabled(!waiting);
    if (waiting) {
        waitAfterSpawn -= Time::Delta();
    } else {
        currentBehavior = BotBehavior::FindFlower;
    }
}

// Compares straight-line distances, not walking routes. The main base is the answer when no
// portable one is known, and a tie goes to the portable one.
Vec3 AgentMover::NearerBase() const {
    const Vec3 main = beeBase->GetTransform().Position();
    if (!portableBeeBase) return main;
    const Vec3 portable = portableBeeBase->GetTransform().Position();
    const Vec3 position = GetTransform().Position();
    return glm::distance(position, main) >= glm::distance(position, portable) ? portable : main;
}
