/*
 * Moves the arrow from target to target as game events arrive. Init subscribes to three events,
 * and each handler asks for a state, which picks the target. The end state is final: it hides the
 * arrow, shows a message and sets the flag that keeps Init from starting again.
 */
#include "progression/tutorials/Tutorial.h"

#include "framework/core/Locale.h"
#include "progression/screens/SingletoneScreenMessage.h"
#include "progression/tutorials/RotateArrowTutorial.h"
#include "world/bees/BeeStats.h"
#include "world/field/Cell.h"
#include "world/state/SingletoneMain.h"

void Tutorial::Init() {
    if (SingletoneMain::Stats().FirstTutorial) return;
    Arrow->GetObject().SetActive(true);
    SetCurrentTutorState(TutorState::pickFlower1);
    Cell::OnCellOpened.Subscribe(*this, &Tutorial::CellOpened);
    Cell::OnFlowerPicked.Subscribe(*this, &Tutorial::FlowerPicked);
    BeeStats::OnPlayerAndBaseCollide.Subscribe(*this, &Tutorial::BaseCollide);
}

void Tutorial::SetCurrentTutorState(TutorState value) {
    // The handlers do not look at the state themselves, so an event that comes after the end is
    // dropped here.
    if (currentTutorState == TutorState::end) return;
    currentTutorState = value;
    if (value == TutorState::end) return Finish();
    // In the order of TutorState, whose value is the index. The end state has no entry and must
    // return before this.
    const Ref<Transform> targets[] = {firstFlower, secondFlower, beeBase, firstClosed};
    Arrow->target = targets[static_cast<int>(value)];
}

void Tutorial::FlowerPicked() {
    // Only the first flower leads on to the second. Each later one points to the hive, even if the
    // arrow was already at the closed cell.
    SetCurrentTutorState(++flowerCounter == 1 ? TutorState::pickFlower2 : TutorState::goToBase);
}

void Tutorial::Finish() {
    Arrow->GetObject().SetActive(false);
    SingletoneScreenMessage::I().ShowMessage(Tolvex::Locale::GetText("SID_GOOD_JOB"), /*doNotWrapping=*/false);
    SingletoneMain::Stats().FirstTutorial = true;
}
