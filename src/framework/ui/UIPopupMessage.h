#pragma once

#include <string_view>

#include "framework/ui/Panel.h"

class Label;

namespace Tolvex {

class UIShowHideElement;

/// One toast. It hides itself after a moment of real time, and does not use a panel's phases.
class UIPopupMessage final : public Panel {
public:
    Ref<Label> Description;
    Ref<UIShowHideElement> SHE;

    using Panel::Show;
    /// Shows the translated text; a toast that is still visible starts over.
    void Show(std::string_view sid);
    void Hide();

private:
    Routine HideAfter(float realSeconds);

    RoutineHandle HideDelayCroutineHandle;
};

}  // namespace Tolvex
