#pragma once

#include "progression/modify/ResultPopIn.h"
#include "progression/modify/SelectedBeeIcon.h"

/// The window that presents a merged bee whenever its object is switched on.
class RecieveCraftedBee final : public Component {
public:
    /// Set before the window is shown.
    BeeDataPtr craftedBeedata;

    // Set by the scene.
    Ref<Image> AlphaBackground;
    Ref<Transform> IconCenter, Button;
    Ref<SelectedBeeIcon> beeicon;

private:
    void OnEnable() override {
        beeicon->SetBeeData(craftedBeedata, false);
        Run(ResultPopIn(AlphaBackground, {IconCenter, Button}));
    }
};
