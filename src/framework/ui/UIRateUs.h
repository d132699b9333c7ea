#pragma once

#include "framework/ui/PopupPanel.h"
#include "platform/core/Event.h"

namespace Tolvex {

/// The framework's pop-up that asks for a rating: yes, no, or close.
class UIRateUs final : public PopupPanel {
public:
    Ref<Button> YesButton;
    Ref<Button> NoButton;

    /// On: attaches the three callbacks in place of earlier ones. Off: detaches whatever was attached.
    void ToggleListeners(bool bOn, Callback<> yes = {}, Callback<> no = {}, Callback<> close = {});
    /// `ToggleListeners`, then `Show` or `Close`.
    void Toggle(bool bShow, Callback<> yes = {}, Callback<> no = {}, Callback<> close = {});

private:
    Subscription AddClickListener(const Ref<Button>& button, Callback<> listener);
    static void RemoveClickListener(const Ref<Button>& button, Subscription& listener);

    Subscription CurrentYesCallback = Subscription::None;
    Subscription CurrentNoCallback = Subscription::None;
    Subscription CurrentCloseCallback = Subscription::None;
};

}  // namespace Tolvex
