/*
 * Swaps a bee's model when its rarity changes. A request stores the new id, loads the model by
 * address, and the callback puts it in place and passes its animator to the mover.
 */
#include "world/bees/BeeVisual.h"

#include <fmt/format.h>

#include "framework/core/ExtensionMethods.h"
#include "platform/animation/Animator.h"
#include "platform/assets/Addressables.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/SceneObject.h"
#include "world/bees/AgentMover.h"
#include "world/bees/BeeStats.h"
#include "world/labels/BillBoard.h"

std::string BeeVisual::AddressOf(int beeId) { return fmt::format("BeeUnits/Bee_{}", beeId); }

void BeeVisual::Init(const BeeStats& beeStats) {
    const int id = RarityIndex(beeStats.BeeData->BeeLevel);
    // Stores the new id and compares the old one, so asking again for the same rarity loads
    // nothing.
    if (std::exchange(BeeID, id) == id) return;
    if (beeStats.IsBot()) {
        UpdateSkin();
    } else {
        // No model is loaded here; the present animator is just handed to the mover again.
        SetCurAnim(curAnim.Get());
    }
}

void BeeVisual::InitVisualForBeeData(const BeeData& data, bool bShowBillboard) {
    const int id = RarityIndex(data.BeeLevel);
    if (std::exchange(BeeID, id) == id) return;
    bBillboardOn = bShowBillboard;
    UpdateSkin();
}

void BeeVisual::SetCurAnim(Animator* value) {
    curAnim = value;
    if (AgentMover* mover = GetObject().GetInParents<AgentMover>()) mover->anim = value;
}

void BeeVisual::UpdateSkin() {
    if (smokeParticle) smokeParticle->Play();
    Addressables::Instantiate(AddressOf(BeeID), nullptr, {*this, &BeeVisual::GameSpecificVisualInit});
}

void BeeVisual::GameSpecificVisualInit(SceneObject* model) {
    if (!model) return;
    // The old model goes only once the new one has arrived, so the bee is not bare during loading,
    // and a failed load keeps the old model.
    if (EvoFormObject) Tolvex::ExtensionMethods::CustomDestroy(EvoFormObject->GetObject());
    EvoFormObject = model->Require<EvoForm>();
    model->SetParent(&GetObject(), Keep::LocalPlacement);
    SetCurAnim(model->GetInChildren<Animator>());
    if (bBillboardOn) return;
    if (BillBoard* label = model->GetInChildren<BillBoard>()) label->GetObject().SetActive(false);
}
