#pragma once

#include "platform/scene/Component.h"

class Button;

namespace Brevant {

/// Shows how to ask for an interstitial: the button on its object does so, and logs what came of it.
class InterstitialButton final : public Component {
    void OnStart() override;
    void OnAdClick();
    void OnDismissed(bool success);

    Ref<Button> button;
};

}  // namespace Brevant

namespace Brevant_Demo {

/// Shows how to use the banner: the button on its object switches it on and off.
class ShowBannerExample final : public Component {
    void OnStart() override;
    void OnClick();

    bool shown = false;
};

}  // namespace Brevant_Demo
