#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/sdk/NotificationService.h"

namespace Notifications {

/// A channel as a game describes it, whatever the device.
struct GameNotificationChannel {
    enum class NotificationStyle { None = 0, NoSound = 2, Default = 3, Popup = 4 };
    enum class PrivacyMode { Secret = -1, Private = 0, Public = 1 };

    std::string Id;
    std::string Name;
    std::string Description;
    NotificationStyle Style = NotificationStyle::Popup;
    bool HighPriority = false;
    bool ShowsBadge = true;
    bool ShowLights = false;
    bool Vibrates = true;
    PrivacyMode Privacy = PrivacyMode::Public;
};

/// Schedules the reminders that call a player back whenever the app leaves the foreground, and cancels them when it
/// returns. It lives on the boot manager's object, and so survives scene loads.
class GameNotificationsManager final : public Component {
public:
    /// The reminders' identifiers.
    enum class NotificationType { DAY_NEXT = 1, DAY_2, DAY_3, DAY_7, HOURS };

    /// `texts` are a title and a body for each reminder, in the order of their identifiers.
    void Initialize(std::string channelId, std::vector<std::string> texts);
    /// With the texts of `LocalisedTexts`. An empty `channelId` stands for the app's identifier.
    void Initialize(std::string channelId);
    /// The ten reminder texts in the loaded language.
    static std::vector<std::string> LocalisedTexts();
    bool Initialized() const { return Platform != nullptr; }

    // Before `Initialize`, each of these is an error and does nothing.
    std::optional<Notification> CreateNotification() const;
    /// Answers the identifier; a notification without one gets one from the clock.
    std::optional<int> ScheduleNotification(Notification notification);
    void CancelNotification(int id);
    void DismissNotification(int id);
    void CancelAllNotifications();
    void DismissAllNotifications();

    static NotificationChannel CreateChannel(const GameNotificationChannel& channel);

private:
    void OnApplicationPause(bool paused) override;
    void OnForegrounding();
    void OnBackgrounding();
    void ScheduleReminders();
    void CreateAndSchedule(NotificationType type, DateTime deliveryTime);
    bool ExpectInitialized() const;

    NotificationService* Platform = nullptr;
    std::vector<std::string> NotificationTexts;
};

}  // namespace Notifications
