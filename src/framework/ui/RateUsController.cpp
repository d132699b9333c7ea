/*
 * Gates a rating pop-up on the stored answer and the time of the last refusal. Once the gate is
 * passed, the panel is requested and arrives later, when its buttons are connected to the handlers
 * here. Each handler stores an answer and hides the pop-up; agreeing also starts the store's
 * review flow, while declining and closing both count as a refusal.
 */
#include "framework/ui/RateUsController.h"

#include "framework/core/Persistence.h"
#include "framework/ui/RateUsUtils.h"
#include "framework/ui/UIRateUs.h"
#include "platform/assets/Addressables.h"
#include "platform/scene/SceneObject.h"

namespace Tolvex {

void RateUsController::ShowRateUs(int intParam, bool boolParam, float floatParam) {
    if (!ShowRateUsCondition(intParam, boolParam, floatParam)) return;
    const int answer = GetRateUsResult();
    // `kAgreed` fails both tests, so a player who agreed is not asked again this way.
    if (answer == kNeverAnswered || (answer == kRefused && IsRateUsDelayElapsed())) ShowRateUsPanel();
}

void RateUsController::ReRateUsRoutine() {
    if (IsRateUsDelayElapsed()) ShowRateUsPanel();
}

void RateUsController::PlatformNativeRateUs() { Run(InAppReviewFlow()); }

int RateUsController::GetRateUsResult() const { return Persistence::GetEncrypted(RateUsResultSaveKey, kNeverAnswered); }

bool RateUsController::IsRateUsDelayElapsed() const {
    const std::optional<DateTime> refusal = DateTime::Parse(Persistence::GetEncrypted<std::string>(RateUsLastShow));
    // A missing or unreadable date counts as elapsed. With the default delay of 259200 seconds, a
    // refusal two days old (172800) still blocks the pop-up, and one three days old no longer
    // does.
    return !refusal || (DateTime::UtcNow() - *refusal).count() >= RateUsDelaySec;
}

void RateUsController::OnYesClick() {
    // This records the press of the button, not a rating, since the review flow reports nothing
    // back.
    Persistence::SaveEncrypted(RateUsResultSaveKey, kAgreed);
    PlatformNativeRateUs();
    ClosePopup();
}

void RateUsController::Spawn(std::string address, Callback<Panel&> callback) {
    const auto arrive = [this, callback](SceneObject* object) {
        if (!object) return;
        // Set before the callback runs, because `OnPanelArrived` reads it to connect the buttons.
        UIRateUsInstance = object->Get<UIRateUs>();
        if (Panel* panel = object->Get<Panel>()) callback(*panel);
    };
    Addressables::Instantiate(std::move(address), RateUsPanelParent.Get(), {*this, arrive});
}

void RateUsController::ShowRateUsPanel() { Spawn(UIInfoPanelRef, {*this, &RateUsController::OnPanelArrived}); }

void RateUsController::OnPanelArrived(Panel& /*panel*/) {
    if (!UIRateUsInstance) return;
    UIRateUsInstance->Toggle(true, {*this, &RateUsController::OnYesClick}, {*this, &RateUsController::OnNoClick},
                             {*this, &RateUsController::OnCloseClick});
}

void RateUsController::Refuse() {
    Persistence::SaveEncrypted(RateUsResultSaveKey, kRefused);
    // The time goes with the answer, as `kRefused` beside an older date could let the pop-up
    // return too early.
    Persistence::SaveEncrypted(RateUsLastShow, DateTime::UtcNow().GeneralText());
    ClosePopup();
}

void RateUsController::ClosePopup() {
    if (UIRateUsInstance) UIRateUsInstance->Toggle(false);
}

}  // namespace Tolvex
