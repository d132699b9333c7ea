#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

class Button;

namespace Brevant {

/// Asks the player to accept the terms. It destroys itself once they are accepted.
class UITermsPanel : public Component {
public:
    virtual void OnAcceptClick();
    virtual void OnPrivacyClick();
    virtual void Hide();

    Event<> EventOnAcceptClick;
    Ref<Button> AcceptButton;
    Ref<Button> PrivacyButton;
    /// May be absent. It opens the same page.
    Ref<Button> TermsButton;
    std::string PrivacyLink;

private:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace Brevant

/// A terms panel with a handler for a further link button.
class UITermsPanel_ZUL final : public Brevant::UITermsPanel {
public:
    void OnTermsClick() { OnPrivacyClick(); }
};
