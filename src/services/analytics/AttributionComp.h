#pragma once

#include <string>

#include "platform/scene/Component.h"

struct AdRecord;

namespace CorvalinAnalytics {

/// Starts the attribution SDK, tells it what advertisements earn, and passes on the campaign that it finds. On the
/// facade's object.
class AttributionComp final : public Component {
public:
    void Init();
    void SetAdRevenue(const AdRecord& ad);

    void OnRewardedShown(const std::string& placement);
    void OnInterShown();
    void GameStart();
    void GameEnd(int place, int kills);

    std::string AttributionDevKey;
    /// Not read on this platform.
    std::string AppID_IOs;
    bool bIsDebug = false;

private:
    void OnConversionDataSuccess(const std::string& data);
};

}  // namespace CorvalinAnalytics
