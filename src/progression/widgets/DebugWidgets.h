#pragma once

#include <string_view>

#include "platform/scene/Component.h"

/// Lets a control open and close the debug panel.
class OnOffDebug final : public Component {
public:
    void OnOffDebugMethod();

    Ref<SceneObject> Debig;
};

/// Sets the player's currencies from text. Text that is not a finite number is logged and changes nothing.
class MoneyDebug final : public Component {
public:
    void SetMoney(std::string_view money);
    void SetCrystal(std::string_view crystals);
};
