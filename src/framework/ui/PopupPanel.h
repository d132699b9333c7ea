#pragma once

#include "framework/ui/BackdropPanel.h"

namespace Tolvex {

/// A pop-up that enters with a punch, on real time.
class PopupPanel : public BackdropPanel {
protected:
    bool IsDeleteOnClose() const override { return DeleteOnClose; }
    void OnShowStart() override;
    void OnCloseStart() override;
};

}  // namespace Tolvex
