/*
 * Raises one event when the terms stand accepted, either at once from the stored flag or after a
 * click on the panel.
 */
#include "services/ads/TermsAndATT.h"

#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/sdk/AdMediation.h"
#include "platform/sdk/SdkProviders.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Canvas.h"
#include "services/ads/UITermsPanel.h"

namespace Brevant {

void TermsAndATT::BeginPlay() {
    // The event can be raised within this very call, so listeners must subscribe before
    // `BeginPlay`.
    if (Preferences::GetInt(TermsAcceptedKey) != 0) return EventOnTermsAccepted.Raise();
    ShowTermsPanel();
}

void TermsAndATT::ShowTermsPanel() {
    SceneObject* parent = PanelParentCanvas.Get();
    if (!parent) {
        const Canvas* canvas = SceneObject::FindComponent<Canvas>();
        if (!canvas) return Log::Error("Brevant: Unable to find proper canvas for Terms panel!");
        parent = &canvas->GetObject();
    }
    if (!TermsPanelPrefab) return;
    PanelInstance = TermsPanelPrefab.Instantiate(parent).Require<UITermsPanel>();
    PanelInstance->EventOnAcceptClick.Subscribe(*this, &TermsAndATT::OnTermsAccepted);
}

void TermsAndATT::OnTermsAccepted() {
    Preferences::SetInt(TermsAcceptedKey, 1);
    // Consent reaches the mediation SDK before the event goes out, so whatever a listener starts
    // in response already finds it set.
    Sdks::GetAdMediation().SetHasUserConsent(true);
    PanelInstance->EventOnAcceptClick.Unsubscribe(*this);
    EventOnTermsAccepted.Raise();
}

}  // namespace Brevant
