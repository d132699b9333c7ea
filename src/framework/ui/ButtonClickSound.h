#pragma once

#include "platform/scene/Component.h"

namespace Tolvex {

/// Gives the button on its object the framework's click, in scenes that have the framework's sound service.
class ButtonClickSound final : public Component {
    void OnStart() override;
};

}  // namespace Tolvex
