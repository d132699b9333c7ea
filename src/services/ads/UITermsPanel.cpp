/*
 * Connects the panel's buttons to accepting the terms or opening the privacy page.
 */
#include "services/ads/UITermsPanel.h"

#include "platform/core/App.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"

namespace Brevant {

void UITermsPanel::OnCreate() {
    AcceptButton->OnClick.Subscribe(*this, &UITermsPanel::OnAcceptClick);
    PrivacyButton->OnClick.Subscribe(*this, &UITermsPanel::OnPrivacyClick);
    if (TermsButton) TermsButton->OnClick.Subscribe(*this, &UITermsPanel::OnPrivacyClick);
}

void UITermsPanel::OnStart() { GetObject().SetAsLastSibling(); }

void UITermsPanel::OnAcceptClick() {
    // Raised before `Hide`, so that a listener such as `TermsAndATT` can still reach the panel to
    // unsubscribe.
    EventOnAcceptClick.Raise();
    Hide();
}

void UITermsPanel::OnPrivacyClick() {
    // With an empty link the click does nothing.
    if (!PrivacyLink.empty()) App::OpenUrl(PrivacyLink);
}

void UITermsPanel::Hide() { GetObject().Destroy(); }

}  // namespace Brevant
