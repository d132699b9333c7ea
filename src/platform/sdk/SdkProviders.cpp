/*
 * Decides which provider serves each SDK. Every call looks at what the device has brought along
 * and falls back on the engine's local provider where the slot, or the whole set, is absent.
 */
#include "platform/sdk/SdkProviders.h"

#include "platform/scene/Engine.h"
#include "platform/sdk/LocalAdMediation.h"
#include "platform/sdk/LocalAnalytics.h"
#include "platform/sdk/LocalInAppReview.h"
#include "platform/sdk/LocalNotifications.h"

namespace Sdks {
namespace {

// Callers name Local, and Sdk is deduced from the slot. The last return converts Local to Sdk, so
// Local must derive from it and both classes must be complete here. With an empty ads slot,
// GetAdMediation gives the LocalAdMediation.
template <class Local, class Sdk>
Sdk& ProviderOf(std::shared_ptr<Sdk> SdkProviders::*slot) {
    const SdkProviders* given = Engine::Current().GetOutside().sdks.get();
    if (given && given->*slot) return *(given->*slot);
    return Engine::Get<Local>();
}

}  // namespace

AdMediation& GetAdMediation() { return ProviderOf<LocalAdMediation>(&SdkProviders::ads); }

EventAnalytics& GetEventAnalytics() { return ProviderOf<LocalEventAnalytics>(&SdkProviders::eventAnalytics); }

Attribution& GetAttribution() { return ProviderOf<LocalAttribution>(&SdkProviders::attribution); }

AppAnalytics& GetAppAnalytics() { return ProviderOf<LocalAppAnalytics>(&SdkProviders::appAnalytics); }

NotificationService& GetNotificationService() { return ProviderOf<LocalNotifications>(&SdkProviders::notifications); }

InAppReview& GetInAppReview() { return ProviderOf<LocalInAppReview>(&SdkProviders::review); }

}  // namespace Sdks
