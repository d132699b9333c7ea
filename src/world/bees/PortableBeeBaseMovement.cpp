/*
 * Takes the cart through a scripted round trip: up from its resting place, across at a fixed
 * height to the main base, back across and down. FlyToBase starts one routine that awaits four
 * Travel legs in turn, and the handle it keeps bars a second flight until the first has ended.
 * OnStart has to run first, since it supplies the base and the resting place.
 */
#include "world/bees/PortableBeeBaseMovement.h"

#include "platform/core/Time.h"
#include "platform/particles/ParticleSystem.h"
#include "world/bees/BeeBase.h"
#include "world/level/GameMode.h"

namespace {

constexpr float kFlightHeight = 2;
// Rates, not speeds: a climb or descent takes 1 / 2 = 0.5 seconds and a crossing 1 / 0.5 = 2, so a
// trip lasts about 5 seconds at any distance.
constexpr float kClimbRate = 2;
constexpr float kFlightRate = 0.5f;

Vec3 Straight(Vec3 from, Vec3 to, float t) { return Lerp(from, to, t); }

}  // namespace

void PortableBeeBaseMovement::OnStart() {
    cartFilled->SetActive(false);
    mainBeeBase = GameMode::I().BeeBeeBase;
    // The base is still popping up from scale 0, which draws the cart into its middle for the moment.
    const Transform& base = GetObject().Parent()->GetTransform();
    startPosition = base.Position() + base.Rotation() * GetTransform().LocalPosition();
}

void PortableBeeBaseMovement::FlyToBase() {
    if (mainBeeBase && !FlyToBaseCT) FlyToBaseCT = Run(FlyToBaseIE());
}

Routine PortableBeeBaseMovement::FlyToBaseIE() {
    const Vec3 raisedStart = startPosition + kUp * kFlightHeight;
    const Vec3 raisedEnd = mainBeeBase->GetTransform().Position() + kUp * kFlightHeight;
    cartFilled->SetActive(true);
    particles->Play();
    co_await Travel(startPosition, raisedStart, kClimbRate, Slerp);
    co_await Travel(raisedStart, raisedEnd, kFlightRate, Straight);
    cartFilled->SetActive(false);
    co_await Travel(raisedEnd, raisedStart, kFlightRate, Straight);
    co_await Travel(raisedStart, startPosition, kClimbRate, Slerp);
}

Routine PortableBeeBaseMovement::Travel(Vec3 from, Vec3 to, float rate, Interpolation interpolate) {
    // The leg ends once the timer reaches 1, without placing the cart at its target; the next leg
    // does that with its first step, at t = 0.
    for (float timer = 0; timer < 1;) {
        GetTransform().SetPosition(interpolate(from, to, timer));
        timer += rate * Time::Delta();
        co_await NextFrame();
    }
}
