#pragma once

#include "progression/tutorials/BuildingTour.h"

/// The tour to the merge building, due from the third Common bee until the first merge.
class MergeTutorial final : public BuildingTour {
public:
    void StartMergeTutorial() { StartTour(); }
    void MergeBuildingAppear(bool appear) { Appear(*MergeBuilding, appear); }

    Ref<SceneObject> MergeBuilding;

private:
    TutorialStatus& Status() const override;
    SceneObject& Building() const override { return *MergeBuilding; }
    void RevealBuilding() override { MergeBuildingAppear(true); }
};
