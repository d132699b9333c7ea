/*
 * Rebuilds the whole strip at every roster change: slot by slot it puts in a coloured icon where
 * there is a bee and an empty frame where there is none.
 */
#include "progression/screens/BeesPanel.h"

#include "framework/core/ExtensionMethods.h"
#include "progression/widgets/UIBeeIcon.h"
#include "world/state/SingletoneMain.h"

using Tolvex::ExtensionMethods::GetSafe;

void BeesPanel::UpdateBees() {
    SceneObject& strip = GetObject();
    // Without this, each change would add nine more slots behind the old ones.
    strip.DestroyChildren();
    if (YourTipBeesText) {
        YourTipBeesText->SetActive(false);
        YourTipBeesText->SetActive(true);
    }

    for (int slot = 0; slot < SaveBeeCount; ++slot) {
        if (const BeeDataPtr bee = GetSafe(SingletoneMain::Stats().BeesData, slot)) {
            auto& icon = beePrefabImage.Instantiate(&strip).Require<UIBeeIcon>();
            icon.Set(bee->BeeLevel);
            icon.SetColor(GetSafe(beeBackgroundColor, RarityIndex(bee->BeeLevel)));
        } else {
            emptyPrefabImage.Instantiate(&strip);
        }
    }
}

Routine BeesPanel::FollowRoster() {
    co_await NextFrame();
    // Subscribes before the first fill, with no wait between the two, so no change falls into a
    // gap.
    SingletoneMain::I().BeeChanged.Subscribe(*this, &BeesPanel::UpdateBees);
    UpdateBees();
}
