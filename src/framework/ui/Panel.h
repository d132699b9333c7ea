#pragma once

#include "framework/ui/IPanel.h"
#include "platform/scene/Component.h"

namespace Tolvex {

/// Keeps a panel's phases: idle, showing, shown, closing. A derived panel animates in the two start hooks and ends each
/// phase by calling its finish hook; until then the panel refuses `Show` and `Close`.
class Panel : public Component, public IPanel {
public:
    void Show() override;
    void Close() override;

    SceneObject& GetGameObject() const final { return GetObject(); }
    bool IsShowing() const final { return IsShowingAnim; }
    bool IsClosing() const final { return IsClosingAnim; }
    bool IsCanCloseByBack() const final { return false; }
    void InitCloseCallbacksInUIManager(CloseStartCallback start, CloseFinishCallback finish) final;

    /// From the start of showing to the end of closing.
    bool IsPanelShown() const { return shown; }

protected:
    virtual bool IsDeleteOnClose() const { return false; }
    virtual void OnShowStart() {}
    virtual void OnShowFinish();
    virtual void OnCloseStart();
    virtual void OnCloseFinish();

private:
    CloseStartCallback PanelCloseStartCallback;
    CloseFinishCallback PanelCloseFinishCallback;
    bool IsShowingAnim = false;
    bool IsClosingAnim = false;
    bool shown = false;
};

}  // namespace Tolvex
