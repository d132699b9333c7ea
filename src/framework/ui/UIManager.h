#pragma once

#include <string_view>
#include <vector>

#include "framework/core/AManager.h"
#include "framework/ui/IPanel.h"

class Canvas;

namespace Tolvex {

/// Keeps the list of open panels and relays their phases. It lasts to the end of the app, and closes its panels at
/// every scene load.
class UIManager final : public AManager<UIManager> {
public:
    // The tags by which a scene names its main canvas, and the parent of its pop-ups.
    static constexpr std::string_view kMainCanvasTag = "MainCanvas";
    static constexpr std::string_view kPopupsContainerTag = "PopupsContainer";

    Event<IPanel&> PanelStartShowEvent;
    Event<IPanel&> PanelStartCloseEvent;
    Event<IPanel&> PanelFinishCloseEvent;

    void ShowPanel(IPanel& panel);
    void CloseTopPanel();
    void CloseAll();

    /// In the order in which they were shown.
    const std::vector<Ref<IPanel>>& Panels() const { return panels; }
    /// Null when the scene has none.
    Canvas* MainCanvas();
    /// As found at the last scene load; may be null.
    SceneObject* PopupsContainer() const { return popupsContainer.Get(); }

private:
    bool DontDOnLoad() const override { return true; }
    void OnCreate() override;
    void OnSceneLoaded(int index);
    SceneObject* FindPopupsContainer();
    void OnPanelClosingStart(IPanel& panel) { PanelStartCloseEvent.Raise(panel); }
    void OnPanelClosingFinish(IPanel& panel, bool isDeleteOnClose);

    std::vector<Ref<IPanel>> panels;
    Ref<Canvas> MCanvas;
    Ref<SceneObject> popupsContainer;
};

}  // namespace Tolvex
