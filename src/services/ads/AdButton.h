#pragma once

#include <string>

#include "platform/core/Callback.h"
#include "platform/scene/Component.h"

class Button;

namespace Brevant {

/// Makes the button on its object ask for a rewarded advertisement, and reports each click's outcome exactly once.
class AdButton final : public Component {
public:
    /// `onAdClosed` learns whether the reward was earned. An empty placement keeps the present one.
    void SetCallback(Callback<bool> onAdClosed, std::string placement = "");
    void SetInteractable(bool interactable);
    void OnAdClick();

    std::string Placement = "revive_hero";

private:
    void OnStart() override;
    void OnFinishAds(bool success);
    /// Looked up when first needed, since a screen may set it up before its first frame.
    Button* FindButton();

    Ref<Button> MyButton;
    Callback<bool> callback;
};

}  // namespace Brevant
