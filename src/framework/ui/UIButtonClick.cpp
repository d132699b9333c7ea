/*
 * Connects a handler to a button only while the component is enabled: creation finds the button,
 * enabling subscribes and keeps the handle, and disabling gives that handle back.
 */
#include "framework/ui/UIButtonClick.h"

#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"

namespace Tolvex {

void UIButtonClick::OnEnableRoutine() {
    if (MyButton) click = MyButton->OnClick.Subscribe(*this, &UIButtonClick::OnButtonClick);
}

void UIButtonClick::OnDisableRoutine() {
    if (MyButton) MyButton->OnClick.Unsubscribe(click);
}

void UIButtonClick::OnAwakeRoutine() { MyButton = GetObject().Get<Button>(); }

// Reached only when a derived class has not put its own action here.
void UIButtonClick::OnButtonClick() { Log::Warning("Implement method in inherited scripts..."); }

}  // namespace Tolvex
