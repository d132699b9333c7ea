/*
 * Keeps one subscription for each button, so that new callbacks replace the old ones instead of
 * joining them. `Toggle` settles the listeners first and then shows or closes the pop-up.
 */
#include "framework/ui/UIRateUs.h"

#include "platform/ui/Button.h"

namespace Tolvex {

void UIRateUs::ToggleListeners(bool bOn, Callback<> yes, Callback<> no, Callback<> close) {
    // Comes before the test of `bOn` because switching on needs it too: otherwise one click would
    // run both the old and the new callback.
    RemoveClickListener(YesButton, CurrentYesCallback);
    RemoveClickListener(NoButton, CurrentNoCallback);
    RemoveClickListener(CloseButton, CurrentCloseCallback);
    if (!bOn) return;
    CurrentYesCallback = AddClickListener(YesButton, std::move(yes));
    CurrentNoCallback = AddClickListener(NoButton, std::move(no));
    CurrentCloseCallback = AddClickListener(CloseButton, std::move(close));
}

void UIRateUs::Toggle(bool bShow, Callback<> yes, Callback<> no, Callback<> close) {
    ToggleListeners(bShow, std::move(yes), std::move(no), std::move(close));
    bShow ? Show() : Close();
}

Subscription UIRateUs::AddClickListener(const Ref<Button>& button, Callback<> listener) {
    return button && listener ? button->OnClick.Subscribe(*this, std::move(listener)) : Subscription::None;
}

void UIRateUs::RemoveClickListener(const Ref<Button>& button, Subscription& listener) {
    if (button) button->OnClick.Unsubscribe(listener);
    // Forgotten even when the button is gone.
    listener = Subscription::None;
}

}  // namespace Tolvex
