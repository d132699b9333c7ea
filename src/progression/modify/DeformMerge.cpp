/*
 * Plays the parts of the merge show, which do not wait for each other: a timed swirl, a tween for
 * each outer bee, and a burst that is asked for separately. `MergeCT` covers only the swirl, so
 * `CancelMerge` leaves the tweens running, and `OnDestroy` has to kill them.
 */
#include "progression/modify/DeformMerge.h"

#include <algorithm>

#include "platform/particles/ParticleSystem.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"

namespace {

constexpr float kSwirlSeconds = 1 / 1.2f;
constexpr float kLeapSeconds = 1;
constexpr float kBurstScale = 1.5f;
/// Real seconds, since the screen keeps the game frozen.
constexpr float kBurstLifetime = 5;

}  // namespace

void DeformMerge::Merge() {
    // An earlier swirl still waiting would otherwise stop the particles in the middle of the new
    // one.
    CancelMerge();
    MergeCT = Run(Swirl());
    // The leap needs both outer bees; with one missing, only the swirl plays.
    if (!LeftMonster || !RightMonster) return;
    Leap(*LeftMonster, -kSideDistance);
    Leap(*RightMonster, kSideDistance);
}

Routine DeformMerge::Swirl() {
    mergeParticles->Play();
    co_await RealSeconds(kSwirlSeconds);
    mergeParticles->Stop();
}

void DeformMerge::Leap(Transform& monster, float homeX) {
    Tweens::LocalMoveX(monster, 0, kLeapSeconds)
        .SetEase(Ease::OutBounce)
        .OnRealTime()
        .OnComplete(monster, [&monster, homeX] {
            // Back at its side with the bee hidden, the monster is in place for the next leap.
            monster.SetLocalPosition({homeX, 0, 0});
            monster.GetObject().Child(0).SetActive(false);
        });
}

void DeformMerge::PlayParticleMerge(BeeRareType type) {
    const auto pair = std::ranges::find(MergeParticleSystem, type, &MergeParticlePair::type);
    if (pair == MergeParticleSystem.end()) return;
    SceneObject& burst = pair->particle.Instantiate(&center->GetObject());
    // The factor applies to the template's own scale: 2 becomes 3.
    burst.GetTransform().SetLocalScale(burst.GetTransform().LocalScale() * kBurstScale);
    burst.DestroyAfter(kBurstLifetime, Clock::Real);
}

void DeformMerge::OnDestroy() {
    for (const Ref<Transform>& monster : {LeftMonster, RightMonster}) {
        if (monster) Tweens::Kill(*monster);
    }
}
