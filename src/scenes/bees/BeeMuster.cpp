#include "scenes/bees/BeeMuster.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/navigation/NavAgent.h"
#include "platform/scene/SceneObject.h"
#include "world/bees/BeeBase.h"
#include "world/bees/BeeStats.h"
#include "world/level/GameMode.h"

namespace {

/// Game seconds. A bee that appears later has been hatched or merged, and stays where it is.
constexpr float kRosterSeconds = 0.5f;
constexpr float kLeavingSeconds = 1.2f;
/// Towards the player.
constexpr float kWaitingHeading = 180;

/// From the hive: rows before and behind it, each filled from the middle, and then the same again a storey higher.
Vec3 PlaceOf(int index) {
    constexpr float kRows[] = {3.6f, 2.1f, -3.6f, -5.1f};
    constexpr int kRowCount = std::size(kRows), kInARow = 6;
    constexpr float kSpacing = 1.75f, kStorey = 1.2f;
    const int seat = index % kInARow, row = index / kInARow % kRowCount, storey = index / kInARow / kRowCount;
    const float out = (static_cast<float>(seat / 2) + (row + storey) % 2 * 0.5f + 0.6f) * kSpacing;
    return {seat % 2 == 0 ? out : -out, kStorey * static_cast<float>(storey), kRows[row]};
}

}  // namespace

void BeeMuster::OnStart() {
    const GameMode& mode = GameMode::I();
    if (mode.GlobalTimer > kRosterSeconds) return SetEnabled(false);
    const BeeStats& bee = GetObject().Parent()->Require<BeeStats>();
    const auto found = std::ranges::find(mode.AllBeesScene, &bee, &Ref<BeeStats>::Get);
    const Vec3 place = PlaceOf(static_cast<int>(found - mode.AllBeesScene.begin()));
    rest = GetTransform().LocalPosition();
    shift = mode.BeeBeeBase->GetTransform().Position() + place - bee.GetTransform().Position();
    shift.y = place.y;
}

void BeeMuster::OnLateUpdate() {
    const SceneObject& bee = *GetObject().Parent();
    const bool waiting = GameMode::I().GlobalTimer < kRosterSeconds || !bee.Require<NavAgent>().Enabled();
    if (!waiting) gone = Clamp01(gone + Time::Delta() / kLeavingSeconds);
    const Vec3 left = shift * (1 - glm::smoothstep(0.0f, 1.0f, gone));
    GetTransform().SetLocalPosition(rest + glm::inverse(bee.GetTransform().Rotation()) * left);
    GetTransform().SetLocalRotation(Euler({0, gone > 0 ? 0 : kWaitingHeading, 0}));
    if (gone == 1) SetEnabled(false);
}
