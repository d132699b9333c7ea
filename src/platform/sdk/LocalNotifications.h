#pragma once

#include <vector>

#include "platform/scene/System.h"
#include "platform/sdk/NotificationService.h"

/// Keeps the channels and the scheduled notifications in notifications.json. One whose time has come counts as shown.
/// Changes reach the disk at the end of the frame, when the app is paused and when it quits.
class LocalNotifications final : public NotificationService, public System {
public:
    struct Scheduled {
        std::string channel;
        Notification notification;
    };
    struct Contents {
        std::vector<NotificationChannel> channels;
        std::vector<Scheduled> scheduled;
    };

    LocalNotifications();

    void RegisterChannel(const NotificationChannel& channel) override;
    void SetDefaultChannel(std::string id) override { defaultChannel = std::move(id); }
    void Schedule(const Notification& notification) override;
    void Cancel(int id) override { Remove(id, Which::Any); }
    void CancelAll() override { Remove(std::nullopt, Which::Any); }
    void Dismiss(int id) override { Remove(id, Which::Shown); }
    void DismissAll() override { Remove(std::nullopt, Which::Shown); }

    const Contents& GetContents() const { return contents; }

private:
    enum class Which { Any, Shown };

    void Run(Phase phase) override;
    void OnPause(bool /*paused*/) override { Save(); }
    void OnQuit() override { Save(); }

    /// Without an identifier, all of them.
    void Remove(std::optional<int> id, Which which);
    void Save();

    Contents contents;
    std::string defaultChannel;
    /// What the file holds, so that a start that changes nothing writes nothing.
    std::string savedText;
    bool touched = false;
};
