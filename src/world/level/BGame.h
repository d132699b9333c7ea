#pragma once

#include "framework/core/AManager.h"

namespace Notifications {
class GameNotificationsManager;
}
namespace Tolvex {
class Locale;
}

/// Starts the app from the boot scene: the language, the reminders and the advertising service, then the level.
class BGame final : public Tolvex::AManager<BGame> {
public:
    Ref<Tolvex::Locale> LocaleComp;
    Ref<::Notifications::GameNotificationsManager> Notifications;

private:
    bool DontDOnLoad() const override { return true; }
    void OnStart() override;

    void OnLocaleReady(bool tableLoaded);
    Routine LoadLevelWhenAdsAreReady();
};
