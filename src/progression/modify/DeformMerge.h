#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"
#include "world/records/BeeKinds.h"

class ParticleSystem;

/// The show on a screen's stage when bees are merged or enchanted: a swirl, the outer bees' leap into the middle, and
/// a burst in the colour of the result. It runs on real time.
class DeformMerge final : public Component {
public:
    struct MergeParticlePair {
        BeeRareType type;
        /// Plays by itself once it is instantiated.
        Template particle;
    };

    /// From the middle to where the outer bees wait.
    static constexpr float kSideDistance = 2.25f;

    void Merge();
    void PlayParticleMerge(BeeRareType type);
    void CancelMerge() { MergeCT.Stop(); }

    // Set by the scene.
    Ref<Transform> center;
    /// Optional. The first child of each is its bee, which is hidden after the leap.
    Ref<Transform> LeftMonster, RightMonster;
    Ref<ParticleSystem> mergeParticles;
    std::vector<MergeParticlePair> MergeParticleSystem;

private:
    void OnDestroy() override;
    Routine Swirl();
    void Leap(Transform& monster, float homeX);

    RoutineHandle MergeCT;
};
