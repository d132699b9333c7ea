#pragma once

#include "platform/scene/Component.h"

class RotateArrowTutorial;

/// Leads a new player to two flowers, the hive and a closed cell. The steps follow whatever the player does, in any
/// order, and the first opened cell ends them for good.
class Tutorial final : public Component {
public:
    enum class TutorState { pickFlower1, pickFlower2, goToBase, buyCell, end };

    /// Starts the tutorial, unless the player has been through it.
    void Init();

    TutorState CurrentTutorState() const { return currentTutorState; }
    /// Ignored once the tutorial has ended.
    void SetCurrentTutorState(TutorState value);

    void FlowerPicked();
    void BaseCollide() { SetCurrentTutorState(TutorState::buyCell); }
    void CellOpened() { SetCurrentTutorState(TutorState::end); }

    // Set by the scene.
    Ref<RotateArrowTutorial> Arrow;
    Ref<Transform> firstFlower, secondFlower, beeBase, firstClosed;

private:
    void Finish();

    int flowerCounter = 0;
    TutorState currentTutorState = TutorState::pickFlower1;
};
