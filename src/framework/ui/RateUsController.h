#pragma once

#include <string>
#include <string_view>

#include "platform/core/Callback.h"
#include "platform/scene/Component.h"

namespace Tolvex {

class Panel;
class UIRateUs;

/// Decides when to ask for a rating, shows the pop-up and remembers the answer, as encrypted values.
class RateUsController : public Component {
public:
    static constexpr std::string_view RateUsResultSaveKey = "RateUsResult";
    static constexpr std::string_view RateUsLastShow = "RateUsLastShow";

    // The stored answers.
    static constexpr int kNeverAnswered = 0;
    static constexpr int kAgreed = 1;
    static constexpr int kRefused = -1;

    /// How long after a refusal the pop-up may come again: three days.
    float RateUsDelaySec = 259200;
    Ref<SceneObject> RateUsPanelParent;
    /// The address of a template with a `UIRateUs` on its root.
    std::string UIInfoPanelRef;

    /// Asks a player who has never answered, or who refused long enough ago. The arguments go to the condition.
    void ShowRateUs(int intParam = 0, bool boolParam = false, float floatParam = 0);
    /// Asks whatever the stored answer, once the delay has passed.
    void ReRateUsRoutine();
    void PlatformNativeRateUs();

    int GetRateUsResult() const;
    bool IsRateUsDelayElapsed() const;

    virtual void OnYesClick();
    virtual void OnNoClick() { Refuse(); }
    virtual void OnCloseClick() { Refuse(); }

    /// `callback` hears of the panel on a later frame, and not at all when none arrives.
    void Spawn(std::string address, Callback<Panel&> callback);

protected:
    virtual bool ShowRateUsCondition(int /*intParam*/, bool /*boolParam*/, float /*floatParam*/) { return true; }
    virtual void ShowRateUsPanel();

    Ref<UIRateUs> UIRateUsInstance;

private:
    void OnPanelArrived(Panel& panel);
    void Refuse();
    void ClosePopup();
};

}  // namespace Tolvex
