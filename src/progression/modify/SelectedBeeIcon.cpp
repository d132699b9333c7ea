/*
 * Shows a slot's bee through whichever widgets the scene supplies. The old view is hidden first; a
 * record then brings back the model and sets the picture by rarity, while null leaves the
 * empty-slot object showing.
 */
#include "progression/modify/SelectedBeeIcon.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "progression/modify/CraftIconsColorsSO.h"
#include "progression/widgets/UIBeeIcon.h"
#include "world/bees/BeeVisual.h"

void SelectedBeeIcon::SetBeeData(BeeDataPtr data, bool bBillboardOn) {
    // The pointers are compared, not the contents. After a change inside the same record, or of
    // the billboard flag alone, `FillBeeModelAndIcon` has to be called directly.
    if (std::exchange(BeeData, data) != data) FillBeeModelAndIcon(bBillboardOn);
}

void SelectedBeeIcon::FillBeeModelAndIcon(bool bShowBillboard) {
    if (selectedBeeSkin) selectedBeeSkin->GetObject().SetActive(false);
    if (beeBackground) beeBackground->GetObject().SetActive(false);
    if (beeImage) beeImage->GetObject().SetActive(false);
    if (emptySlot) emptySlot->SetActive(!BeeData);
    if (!BeeData) return;

    if (selectedBeeSkin) {
        selectedBeeSkin->GetObject().SetActive(true);
        selectedBeeSkin->InitVisualForBeeData(*BeeData, bShowBillboard);
    }
    if (BeeIcon) {
        BeeIcon->Set(BeeData->BeeLevel);
        if (CraftIconsColors) BeeIcon->SetBackground(CraftIconsColors->GetColor(BeeData->BeeLevel));
    }
}
