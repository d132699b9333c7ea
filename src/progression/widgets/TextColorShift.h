#pragma once

#include "platform/scene/Component.h"

class Label;

/// Makes a text white and lets it pulse, once a second of real time, from full strength each time that it is enabled.
class TextColorShift final : public Component {
public:
    /// The label on this object when absent.
    Ref<Label> text;

private:
    void OnEnable() override;
    void OnUpdate() override;

    /// From 0 to 1 on the way down, and on to 2 on the way back.
    float phase = 0;
};
