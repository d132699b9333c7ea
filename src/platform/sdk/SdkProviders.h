#pragma once

#include <memory>

class AdMediation;
class AppAnalytics;
class Attribution;
class EventAnalytics;
class InAppReview;
class NotificationService;

/// The outside services that a device brings along. Each one that it leaves out is served by the local provider.
struct SdkProviders {
    std::shared_ptr<AdMediation> ads;
    std::shared_ptr<EventAnalytics> eventAnalytics;
    std::shared_ptr<Attribution> attribution;
    std::shared_ptr<AppAnalytics> appAnalytics;
    std::shared_ptr<NotificationService> notifications;
    std::shared_ptr<InAppReview> review;
};

/// The providers in use. They last as long as the engine.
namespace Sdks {

AdMediation& GetAdMediation();
EventAnalytics& GetEventAnalytics();
Attribution& GetAttribution();
AppAnalytics& GetAppAnalytics();
NotificationService& GetNotificationService();
InAppReview& GetInAppReview();

}  // namespace Sdks
