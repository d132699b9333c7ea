#pragma once

#include "framework/ui/Panel.h"

class Button;
class CanvasGroup;

namespace Tolvex {

/// A full-screen panel that fades in and out on game time. Its object stays active after it has closed.
class BigPanel : public Panel {
public:
    Ref<CanvasGroup> CGroup;
    /// Optional.
    Ref<Button> CloseButton;
    bool DeleteOnClose = false;

protected:
    void OnStart() override;
    bool IsDeleteOnClose() const override { return DeleteOnClose; }
    void OnShowStart() override;
    void OnShowFinish() override;
    void OnCloseStart() override;
};

}  // namespace Tolvex
