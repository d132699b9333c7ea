#pragma once

#include "platform/scene/Component.h"
#include "platform/sdk/Analytics.h"

struct AdRecord;

/// Reports what each advertisement earns to the app-analytics SDK, once that is known to work. It needs no facade.
class AdRevenueComp final : public Component {
    void OnStart() override;
    void OnDependenciesChecked(AppAnalytics::Dependencies status);
    void LogAdPurchase(const AdRecord& ad);
};
