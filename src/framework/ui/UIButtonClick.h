#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

class Button;

namespace Tolvex {

/// The base of a component that acts when the button on its object is clicked, for as long as it is enabled.
class UIButtonClick : public Component {
protected:
    virtual void OnEnableRoutine();
    virtual void OnDisableRoutine();
    /// An override calls this first, so that `MyButton` is set.
    virtual void OnAwakeRoutine();
    virtual void OnButtonClick();

    Ref<Button> MyButton;

private:
    void OnCreate() final { OnAwakeRoutine(); }
    void OnEnable() final { OnEnableRoutine(); }
    void OnDisable() final { OnDisableRoutine(); }

    Subscription click = Subscription::None;
};

}  // namespace Tolvex
