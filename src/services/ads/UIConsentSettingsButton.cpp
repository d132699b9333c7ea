/*
 * Offers the consent flow only where GDPR applies, deciding anew each time the object is enabled.
 */
#include "services/ads/UIConsentSettingsButton.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "services/ads/AdsManager.h"

namespace Drumlow {

void UIConsentSettingsButton::OnCreate() { m_button = GetObject().Require<Button>(); }

void UIConsentSettingsButton::OnEnable() {
    // Enabling can happen repeatedly; removing the old subscription first keeps one click from
    // opening the flow twice.
    m_button->OnClick.Unsubscribe(*this);
    if (!Brevant::AdsManager::IsGDPR()) return GetObject().SetActive(false);
    m_button->OnClick.Subscribe(*this, [] { Brevant::AdsManager::ShowCMPFlow(); });
}

}  // namespace Drumlow
