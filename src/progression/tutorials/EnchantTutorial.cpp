/*
 * Gives the base tour a writable reference to its status in the global stats.
 */
#include "progression/tutorials/EnchantTutorial.h"

#include "world/state/SingletoneMain.h"

TutorialStatus& EnchantTutorial::Status() const { return SingletoneMain::Stats().EnchantTutorialStatus; }
