#pragma once

#include "platform/scene/Component.h"
#include "world/records/BeeData.h"

class BeeVisual;
class Image;
class UIBeeIcon;
struct CraftIconsColorsSO;

/// Shows one bee, or an empty slot, as a model and as a picture.
class SelectedBeeIcon final : public Component {
public:
    /// Redraws only for another record than the one on show.
    void SetBeeData(BeeDataPtr data, bool bBillboardOn);
    void FillBeeModelAndIcon(bool bShowBillboard);

    /// Null for an empty slot.
    BeeDataPtr BeeData;

    // Set by the scene, which may leave out any of them.
    Ref<BeeVisual> selectedBeeSkin;
    Ref<Image> beeImage, beeBackground;
    Ref<SceneObject> emptySlot;
    Ref<UIBeeIcon> BeeIcon;
    std::shared_ptr<const CraftIconsColorsSO> CraftIconsColors;
};
