#include "scenes/bees/BeeMuster.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/navigation/NavAgent.h"
#include "platform/scene/SceneObject.h"
#include "world/bees/BeeBase.h"
#include "world/bees/BeeStats.h"
#include "world/level/GameMode.h"

namespace {

/// Game seconds. A bee that appears later has been hatched or merged.
constexpr float kRosterSeconds = 0.5f;
constexpr float kRisingSeconds = 0.4f, kLeavingSeconds = 1.2f;
const Vec3 kNewbornShift{0, 2, 1};
/// Half towards the player, and half towards the path between the rows.
constexpr float kWaitingHeading = 135;

/// From the hive: rows before and behind it, each filled from the middle, and then the same again a storey higher.
Vec3 PlaceOf(int index) {
    constexpr float kRows[] = {3.6f, 2.1f, -3.6f, -5.1f};
    constexpr int kRowCount = std::size(kRows), kInARow = 6;
    constexpr float kSpacing = 1.75f, kStorey = 1.2f;
    // More storeys would rise into the camera and hide the field, so further bees share these places.
    constexpr int kStoreys = 3;
    index %= kInARow * kRowCount * kStoreys;
    const int seat = index % kInARow, row = index / kInARow % kRowCount, storey = index / kInARow / kRowCount;
    const int pair = seat / 2;
    const float out = (static_cast<float>(pair) + (row + storey) % 2 * 0.5f + 0.6f) * kSpacing;
    return {seat % 2 == 0 ? out : -out, kStorey * static_cast<float>(storey), kRows[row]};
}

}  // namespace

void BeeMuster::OnStart() {
    rest = GetTransform().LocalPosition();
    shift = kNewbornShift;
    heading = -kWaitingHeading;
    const GameMode& mode = GameMode::I();
    if (mode.GlobalTimer > kRosterSeconds) return;

    const BeeStats& bee = GetObject().Parent()->Require<BeeStats>();
    const auto found = std::ranges::find(mode.AllBeesScene, &bee, &Ref<BeeStats>::Get);
    const Vec3 place = PlaceOf(static_cast<int>(found - mode.AllBeesScene.begin()));
    shift = mode.BeeBeeBase->GetTransform().Position() + place - bee.GetTransform().Position();
    shift.y = place.y;
    heading = std::copysign(kWaitingHeading, -place.x);
    away = 1;
}

void BeeMuster::OnLateUpdate() {
    const SceneObject& bee = *GetObject().Parent();
    age += Time::Delta();
    // A bot's agent is off for as long as it waits, though not yet in its first frames.
    const bool waiting = age < kRisingSeconds || !bee.Require<NavAgent>().Enabled();
    away = Clamp01(away + Time::Delta() / (waiting ? kRisingSeconds : -kLeavingSeconds));
    const Vec3 shown = shift * glm::smoothstep(0.0f, 1.0f, away);
    GetTransform().SetLocalPosition(rest + glm::inverse(bee.GetTransform().Rotation()) * shown);
    GetTransform().SetLocalRotation(Euler({0, waiting ? heading : 0, 0}));
    if (!waiting && away == 0) SetEnabled(false);
}
