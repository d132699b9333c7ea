#pragma once

#include "platform/scene/Component.h"

namespace Drumlow {

/// Makes the button on its object reopen the consent flow. It hides itself outside the GDPR region.
class UIConsentSettingsButton final : public Component {
    void OnCreate() override;
    void OnEnable() override;
};

}  // namespace Drumlow
