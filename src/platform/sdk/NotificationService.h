#pragma once

#include <optional>
#include <string>

#include "platform/core/Color.h"
#include "platform/core/DateTime.h"

struct NotificationChannel {
    enum class Importance { None = 0, Low = 2, Default = 3, High = 4 };
    enum class Visibility { Secret = -1, Private = 0, Public = 1 };

    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::Default;
    bool bypassesDoNotDisturb = false;
    bool showsBadge = false;
    bool lights = false;
    bool vibration = false;
    Visibility lockScreenVisibility = Visibility::Public;
};

struct Notification {
    std::optional<int> id;
    std::string title;
    std::string body;
    /// Local time.
    DateTime deliveryTime;
    std::string smallIcon;
    std::string largeIcon;
    Color accentColor;
};

/// The device's service for notifications that an app schedules for itself.
class NotificationService {
public:
    virtual ~NotificationService() = default;

    /// In place of an earlier one with the same identifier.
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// The channel of what is scheduled from now on.
    virtual void SetDefaultChannel(std::string id) = 0;

    /// `notification` has an identifier, and replaces an earlier one with the same.
    virtual void Schedule(const Notification& notification) = 0;
    /// Cancelling is for what is still pending, dismissing for what is already shown.
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
    virtual void Dismiss(int id) = 0;
    virtual void DismissAll() = 0;

    virtual void OnForeground() {}
    virtual void OnBackground() {}
};
