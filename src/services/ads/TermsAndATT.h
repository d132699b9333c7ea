#pragma once

#include <string_view>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace Brevant {

class UITermsPanel;

/// Holds the advertising service back until the player has accepted the terms once. On the ad manager's object.
class TermsAndATT final : public Component {
public:
    static constexpr std::string_view TermsAcceptedKey = "UserAcceptTerms";

    void BeginPlay();
    void ShowTermsPanel();
    /// Only iOS asks for leave to track.
    void ShowATTIOSDialog() {}

    /// Also raised when the terms were accepted in an earlier run.
    Event<> EventOnTermsAccepted;
    /// Its root carries a `UITermsPanel`.
    Template TermsPanelPrefab;
    /// Without one the panel goes on the scene's first canvas.
    Ref<SceneObject> PanelParentCanvas;

private:
    void OnTermsAccepted();

    Ref<UITermsPanel> PanelInstance;
};

}  // namespace Brevant
