#pragma once

#include "platform/scene/Component.h"

/// Fades, disables or makes untouchable its object and everything below it.
class CanvasGroup final : public Component {
public:
    /// At 0 nothing is drawn and nothing can be pressed.
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }

    /// When false, presses pass through to whatever lies behind.
    bool BlocksPresses() const { return blocksPresses; }
    void SetBlocksPresses(bool value) { blocksPresses = value; }

    /// When false, buttons still stop presses but do not click.
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }

private:
    float alpha = 1;
    bool blocksPresses = true;
    bool interactable = true;
};
