#pragma once

#include <deque>
#include <string>

#include "platform/core/Callback.h"
#include "platform/scene/Component.h"

namespace Tolvex {

class Panel;
class UIPopupMessage;

/// Shows toasts as children of its object. Once it has made three, it reuses the oldest.
class UIPopUps final : public Component {
public:
    /// The address of a template with a `UIPopupMessage` on its root.
    std::string InfoPanelRef;

    void ShowInfoPanel(std::string sidText);
    /// `callback` hears of the panel on a later frame, and not at all when none arrives.
    void Spawn(std::string address, Callback<Panel&> callback);

private:
    /// Oldest first.
    std::deque<Ref<UIPopupMessage>> InfoPanels;
};

}  // namespace Tolvex
