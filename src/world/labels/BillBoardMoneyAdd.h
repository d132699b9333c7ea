#pragma once

#include "platform/scene/Component.h"

class CanvasGroup;
class Label;

/// An amount gained or spent, which rises from the spot and fades, on game time. An amount of 0 is not shown.
class BillBoardMoneyAdd final : public Component {
public:
    /// Seconds.
    static constexpr float timeToLive = 2;

    // Set by the spawner, and read on the first frame.
    float honey = 0;
    float pollen = 0;
    /// Crystals.
    float simpleValue = 0;

    // Set by the template. Each label's own object is shown or hidden.
    Ref<Label> honeyText;
    Ref<Label> pollenText;
    Ref<Label> simpleValueText;
    /// The one on this object when absent.
    Ref<CanvasGroup> canvasGroup;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    float age = 0;
};
