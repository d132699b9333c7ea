#pragma once

#include "platform/scene/Component.h"
#include "world/records/BeeData.h"

class Animator;
class BeeStats;
class ParticleSystem;

/// Marks the root of a bee model.
class EvoForm final : public Component {};

/// Sits on a bee's model holder, and shows the model of the bee's rarity there. Models are loaded by address, so a
/// new one is in place a frame later.
class BeeVisual final : public Component {
public:
    static constexpr int kNoModel = 99;

    /// Of the model for that `RarityIndex`.
    static std::string AddressOf(int beeId);

    /// For a bee of the world. The player's bee keeps the model that it has.
    void Init(const BeeStats& beeStats);
    /// For a display bee of the screens.
    void InitVisualForBeeData(const BeeData& data, bool bShowBillboard);

    Animator* CurAnim() const { return curAnim.Get(); }
    /// Also hands it to the bee's mover.
    void SetCurAnim(Animator* value);

    /// The `RarityIndex` of the model; forgotten whenever the component is enabled.
    int BeeID = kNoModel;
    Ref<EvoForm> EvoFormObject;
    /// Optional; covers the change of model.
    Ref<ParticleSystem> smokeParticle;
    /// Leaves a model's own world label on.
    bool bBillboardOn = false;

private:
    void OnEnable() override { BeeID = kNoModel; }

    void UpdateSkin();
    void GameSpecificVisualInit(SceneObject* model);

    Ref<Animator> curAnim;
};
