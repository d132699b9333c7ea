/*
 * Keeps channels and scheduled notifications in memory and mirrors them to a JSON file. The
 * constructor loads the file, changes to the lists merely set a flag, and Save later writes the
 * text if it differs from the last one known. Whether a notification is shown is not stored: it
 * follows from its delivery time and the clock.
 */
#include "platform/sdk/LocalNotifications.h"

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/storage/FileSystem.h"
#include "platform/storage/JsonForm.h"

// Boost.Describe passes on just the members named here, so a field added to a struct must be added
// to its list too.
BOOST_DESCRIBE_STRUCT(NotificationChannel, (),
                      (id, name, description, importance, bypassesDoNotDisturb, showsBadge, lights, vibration,
                       lockScreenVisibility))
BOOST_DESCRIBE_STRUCT(Notification, (), (id, title, body, deliveryTime, smallIcon, largeIcon, accentColor))
BOOST_DESCRIBE_STRUCT(LocalNotifications::Scheduled, (), (channel, notification))
BOOST_DESCRIBE_STRUCT(LocalNotifications::Contents, (), (channels, scheduled))

namespace {

constexpr std::string_view kFileName = "notifications.json";

}  // namespace

LocalNotifications::LocalNotifications() {
    // A missing file gives an empty text and is not parsed. JsonError and std::system_error both
    // derive from std::runtime_error, so a malformed file and an unreadable one are caught alike
    // and leave the contents empty.
    try {
        savedText = FileSystem::Current().Read(FileSystem::DataPath(kFileName)).value_or("");
        if (!savedText.empty()) contents = FromJsonText<Contents>(savedText);
    } catch (const std::runtime_error& error) {
        Log::Warning(fmt::format("{} cannot be read and starts afresh: {}", kFileName, error.what()));
    }
}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    std::erase_if(contents.channels, [&](const NotificationChannel& old) { return old.id == channel.id; });
    contents.channels.push_back(channel);
    touched = true;
}

void LocalNotifications::Schedule(const Notification& notification) {
    // Must come before the push, or it would erase the new entry as well. It also sets the flag
    // for Save, and without an identifier value() throws before anything has changed.
    Remove(notification.id.value(), Which::Any);
    contents.scheduled.push_back({defaultChannel, notification});
}

void LocalNotifications::Remove(std::optional<int> id, Which which) {
    const DateTime now = DateTime::Now();
    std::erase_if(contents.scheduled, [&](const Scheduled& entry) {
        // For a delivery time of 10:00, Dismiss keeps the entry at 9:59 and removes it at 10:00;
        // Cancel removes it at either time.
        return (!id || entry.notification.id == id) && (which == Which::Any || entry.notification.deliveryTime <= now);
    });
    touched = true;
}

void LocalNotifications::Run(Phase phase) {
    if (phase == Phase::Present) Save();
}

void LocalNotifications::Save() {
    if (!std::exchange(touched, false)) return;
    std::string text = ToJson(contents).PrettyText();
    if (text == savedText) return;
    try {
        FileSystem::Current().Replace(FileSystem::DataPath(kFileName), text);
        savedText = std::move(text);
    } catch (const std::system_error& error) {
        Log::Warning(fmt::format("{} cannot be written: {}", kFileName, error.what()));
    }
}
