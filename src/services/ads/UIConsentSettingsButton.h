#pragma once

#include "platform/scene/Component.h"

class Button;

namespace Drumlow {

/// Makes the button on its object reopen the consent flow. It hides itself outside the GDPR region.
class UIConsentSettingsButton final : public Component {
    void OnCreate() override;
    void OnEnable() override;

    Ref<Button> m_button;
};

}  // namespace Drumlow
