#pragma once

#include "platform/scene/Component.h"

/// Makes a honeycomb of the `GridLayout` on its object, whose children are `BeeCraftIcon`s.
class BeeCraftPanel final : public Component {
public:
    static constexpr int kColumns = 3;

    /// Hangs the middle column half a cell lower than the others, or with `invent` as much higher.
    void SetButtonsYOffset(bool invent);
};
