#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/ui/Pointer.h"

namespace Tolvex {

/// Reports clicks on an object that is not a button.
class ClickListener final : public Component, public IPointerClickHandler {
public:
    Event<> EventOnClick;

private:
    void OnPointerClick(const PointerEvent& /*event*/) override { EventOnClick.Raise(); }
};

/// Reports a click that follows a single click within `ClickDelay` game seconds.
class DoubleClickListener final : public Component, public IPointerClickHandler {
public:
    Event<> EventDoubleClick;
    float ClickDelay = 0.5f;

private:
    void OnUpdate() override;
    void OnPointerClick(const PointerEvent& event) override;

    /// Above 0 while a second click would count.
    float ClickDelayRemained = 0;
};

}  // namespace Tolvex
