/*
 * Tracks open panels in a list and hears of their closing through two callbacks given to each one.
 * A panel stays listed through its close phase and leaves when that phase finishes. A scene load
 * closes and forgets the panels, then finds a parent for pop-ups if the earlier one is gone.
 */
#include "framework/ui/UIManager.h"

#include <algorithm>

#include "platform/scene/Engine.h"
#include "platform/ui/Canvas.h"

namespace Tolvex {

void UIManager::ShowPanel(IPanel& panel) {
    panels.emplace_back(panel);
    // The callbacks go in before `Show`, so a panel that closes during that call already reports
    // here.
    panel.InitCloseCallbacksInUIManager({*this, &UIManager::OnPanelClosingStart},
                                        {*this, &UIManager::OnPanelClosingFinish});
    panel.Show();
    PanelStartShowEvent.Raise(panel);
}

void UIManager::CloseTopPanel() {
    // Panels destroyed without closing leave empty references, which would hide the real top
    // panel. If that panel refuses to close, as `Panel` does in mid-phase, the ones below are not
    // tried.
    std::erase_if(panels, [](const Ref<IPanel>& panel) { return !panel; });
    if (!panels.empty()) panels.back()->Close();
}

void UIManager::CloseAll() {
    // A copy, because a panel may finish closing at once and leave the list.
    for (const Ref<IPanel>& panel : std::vector(panels)) {
        if (panel) panel->Close();
    }
}

Canvas* UIManager::MainCanvas() {
    if (!MCanvas) {
        if (const SceneObject* tagged = SceneObject::FindWithTag(kMainCanvasTag)) MCanvas = tagged->Get<Canvas>();
    }
    return MCanvas.Get();
}

void UIManager::OnCreate() {
    AManager::OnCreate();
    Engine::Current().SceneLoaded.Subscribe(*this, &UIManager::OnSceneLoaded);
}

void UIManager::OnSceneLoaded(int /*index*/) {
    CloseAll();
    // Drops panels that are still closing or refused to close. If one finishes later,
    // `OnPanelClosingFinish` finds no entry but still destroys it when asked and raises the event.
    panels.clear();
    if (!popupsContainer) popupsContainer = FindPopupsContainer();
}

SceneObject* UIManager::FindPopupsContainer() {
    // The tagged object comes first, then the main canvas, then the object of a `SafeAreaFitter`.
    if (SceneObject* tagged = SceneObject::FindWithTag(kPopupsContainerTag)) return tagged;
    if (const Canvas* canvas = MainCanvas()) return &canvas->GetObject();
    const auto* fitter = SceneObject::FindComponent<SafeAreaFitter>();
    return fitter ? &fitter->GetObject() : nullptr;
}

void UIManager::OnPanelClosingFinish(IPanel& panel, bool isDeleteOnClose) {
    if (const auto entry = std::ranges::find(panels, &panel, &Ref<IPanel>::Get); entry != panels.end()) {
        panels.erase(entry);
    }
    if (isDeleteOnClose) panel.GetGameObject().Destroy();
    PanelFinishCloseEvent.Raise(panel);
}

}  // namespace Tolvex
