/*
 * Shows a toast on a newly instantiated panel, which arrives through a callback, or on the oldest
 * one in the queue. Both ways run the same lambda, which draws the toast over its siblings and
 * puts it at the back of the queue.
 */
#include "framework/ui/UIPopUps.h"

#include "framework/ui/UIPopupMessage.h"
#include "platform/assets/Addressables.h"
#include "platform/scene/SceneObject.h"

namespace Tolvex {
namespace {

constexpr std::size_t kMostPanels = 3;

}  // namespace

void UIPopUps::ShowInfoPanel(std::string sidText) {
    // A destroyed toast leaves a null reference, which would take up a place and be dereferenced
    // below.
    std::erase_if(InfoPanels, [](const Ref<UIPopupMessage>& panel) { return !panel; });
    const auto show = [this, sidText](Panel& panel) {
        auto& message = panel.GetObject().Require<UIPopupMessage>();
        message.Show(sidText);
        message.GetObject().SetAsLastSibling();
        InfoPanels.emplace_back(message);
    };
    if (InfoPanels.size() < kMostPanels) return Spawn(InfoPanelRef, {*this, show});

    UIPopupMessage& oldest = *InfoPanels.front();
    InfoPanels.pop_front();
    show(oldest);
}

void UIPopUps::Spawn(std::string address, Callback<Panel&> callback) {
    const auto arrive = [callback](SceneObject* object) {
        if (Panel* panel = object ? object->Get<Panel>() : nullptr) callback(*panel);
    };
    Addressables::Instantiate(std::move(address), &GetObject(), {*this, arrive});
}

}  // namespace Tolvex
