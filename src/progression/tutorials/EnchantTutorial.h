#pragma once

#include "progression/tutorials/BuildingTour.h"

/// The tour to the enchant building, due from the first bee of rarity Epic or above until the first enchantment.
class EnchantTutorial final : public BuildingTour {
public:
    void StartEnchantTutorial() { StartTour(); }
    void EnchantBuildingAppear(bool appear) { Appear(*EnchantBuilding, appear); }

    Ref<SceneObject> EnchantBuilding;

private:
    TutorialStatus& Status() const override;
    SceneObject& Building() const override { return *EnchantBuilding; }
    void RevealBuilding() override { EnchantBuildingAppear(true); }
};
