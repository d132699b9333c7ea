/*
 * Gives the base tour a writable reference to its status in the global stats.
 */
#include "progression/tutorials/MergeTutorial.h"

#include "world/state/SingletoneMain.h"

TutorialStatus& MergeTutorial::Status() const { return SingletoneMain::Stats().MergeTutorialStatus; }
