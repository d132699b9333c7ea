#pragma once

#include <vector>

#include "framework/ui/BackdropPanel.h"

/// The game's animated panel: it grows from nothing while its backdrop dims, on real time. The backdrop's fades end
/// both phases, so it needs one.
class UIPanel : public Tolvex::BackdropPanel {
public:
    /// Further parts that grow to full size, from whatever scale they have.
    std::vector<Ref<RectTransform>> AppearFromCenter;

protected:
    void OnShowStart() override;
};
