#pragma once

#include "platform/scene/Component.h"
#include "progression/enchant/EnchantmentLabels.h"

class Image;
class SelectedBeeIcon;

/// Presents a bee's enchantments after they have changed, whenever its object is activated. The scene closes it.
class RecieveEcnhantedBee final : public Component, public EnchantmentLabels {
public:
    /// Set before the window is activated.
    BeeDataPtr craftedBeedata;

    // Set by the scene.
    Ref<Image> AlphaBackground;
    Ref<Transform> IconCenter, Button;
    Ref<SelectedBeeIcon> beeicon;
    /// By default the image on `IconCenter`.
    Ref<Image> enchantIconImage;

private:
    void OnEnable() override;
};
