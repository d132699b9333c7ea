#include "framework/ui/Panel.h"

namespace Tolvex {

void Panel::Show() {
    if (IsShowingAnim || IsClosingAnim) return;
    IsShowingAnim = true;
    shown = true;
    OnShowStart();
}

void Panel::Close() {
    if (IsShowingAnim || IsClosingAnim) return;
    IsClosingAnim = true;
    OnCloseStart();
}

void Panel::InitCloseCallbacksInUIManager(CloseStartCallback start, CloseFinishCallback finish) {
    PanelCloseStartCallback = std::move(start);
    PanelCloseFinishCallback = std::move(finish);
}

void Panel::OnShowFinish() { IsShowingAnim = false; }

// The callbacks are copied, because a listener may show the panel again and so replace them in mid-call.

void Panel::OnCloseStart() {
    const CloseStartCallback callback = PanelCloseStartCallback;
    callback(*this);
}

void Panel::OnCloseFinish() {
    IsClosingAnim = false;
    shown = false;
    const CloseFinishCallback callback = PanelCloseFinishCallback;
    callback(*this, IsDeleteOnClose());
}

}  // namespace Tolvex
