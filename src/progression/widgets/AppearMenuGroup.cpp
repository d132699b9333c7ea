/*
 * Passes one flag on to whole lists of parts, reversed for the set that has to make way. Empty
 * references in a list are skipped.
 */
#include "progression/widgets/AppearMenuGroup.h"

#include "platform/scene/SceneObject.h"
#include "progression/widgets/AppearMenuPart.h"

namespace {

void AppearAll(const std::vector<Ref<AppearMenuPart>>& parts, bool isAppear) {
    for (const Ref<AppearMenuPart>& part : parts) {
        if (part) part->Appear(isAppear);
    }
}

}  // namespace

void AppearMenuGroup::Enable(bool enable) {
    OnlyHide(enable);
    AppearAll(AppearOnEnable, enable);
}

// The flag is reversed: true slides these parts out, false brings them back.
void AppearMenuGroup::OnlyHide(bool hide) { AppearAll(HideOnEnable, !hide); }

void HideChildsAppear::HideChilds() {
    for (int i = 0; i < GetObject().ChildCount(); ++i) {
        auto* part = GetObject().Child(i).Get<AppearMenuPart>();
        if (part && part->AffetctByHideChildAppear) part->Appear(false);
    }
}
