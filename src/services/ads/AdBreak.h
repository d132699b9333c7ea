#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

class Image;

/// The countdown that announces an ad break. Its object is active only while it counts.
class UIAdBreakTimer final : public Component {
public:
    void Show(Callback<> onComplete);

    Ref<Image> FillImage;
};

namespace Brevant {

/// Breaks for an interstitial once enough cells were opened and enough time has passed. It counts from `Init` on.
class InterstitialCounter final : public Component {
public:
    template <class... Args>
    void Init(Event<Args...>& onCellOpened) {
        onCellOpened.Subscribe(*this, [this](Args...) { OnCellOpened(); });
        Restart();
    }

    Ref<UIAdBreakTimer> Timer;
    /// The least game time between two breaks, in seconds.
    float WaitingTime = 60;

private:
    void OnCellOpened();
    void Restart();

    int openedCells = 0;
    double countingSince = 0;
};

}  // namespace Brevant
