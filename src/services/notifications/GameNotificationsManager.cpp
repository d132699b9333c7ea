/*
 * Schedules reminders when the app is paused and cancels them when it resumes. Initialize stores
 * the texts, registers the channel and then acts as if the app had just come to the foreground.
 * Each foregrounding also records the time of the visit, and the most frequent visiting time later
 * decides when the daily reminders arrive. The reminder type is at once the notification's
 * identifier and the key to its texts, so the enumeration and the text list must keep the same
 * order.
 */
#include "services/notifications/GameNotificationsManager.h"

#include "framework/core/Locale.h"
#include "framework/core/Persistence.h"
#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/sdk/SdkProviders.h"
#include "services/notifications/Unescape.h"

namespace Notifications {
namespace {

using enum GameNotificationsManager::NotificationType;

// Title and body alternate, in the order of NotificationType; CreateAndSchedule computes its index
// from that order. The eight-hour pair must stay last, because ScheduleReminders treats it as
// optional.
constexpr const char* kTextKeys[] = {"SID_NOTIF_DAY1_T",   "SID_NOTIF_DAY1_D",  "SID_NOTIF_DAY2_T", "SID_NOTIF_DAY2_D",
                                     "SID_NOTIF_DAY3_T",   "SID_NOTIF_DAY3_D",  "SID_NOTIF_DAY7_T", "SID_NOTIF_DAY7_D",
                                     "SID_NOTIF_8HOURS_T", "SID_NOTIF_8HOURS_D"};

struct DailyReminder {
    GameNotificationsManager::NotificationType type;
    int daysAhead;
};
constexpr DailyReminder kDailyReminders[] = {{DAY_NEXT, 1}, {DAY_2, 2}, {DAY_3, 3}, {DAY_7, 7}};
constexpr int kHoursAhead = 8;

constexpr Color kAccentColor = Color::Hex(0x00B302);

}  // namespace

// A second call logs an error and changes nothing, so the first texts and channel stay in force.
void GameNotificationsManager::Initialize(std::string channelId, std::vector<std::string> texts) {
    if (Initialized()) return Log::Error("NotificationsManager already initialized.");
    NotificationTexts = std::move(texts);
    // Must precede OnForegrounding, since a non-null Platform is what counts as initialised and
    // CancelNotification checks it.
    Platform = &Sdks::GetNotificationService();
    // The identifier is used here before the next statement moves it away.
    Platform->SetDefaultChannel(channelId);
    Platform->RegisterChannel(CreateChannel({.Id = std::move(channelId),
                                             .Name = "Game Channel",
                                             .Description = "Generic notifications",
                                             .HighPriority = true,
                                             .ShowsBadge = false,
                                             .ShowLights = true}));
    // The app is already in the foreground at this point, so reminders left from an earlier run
    // are cancelled now and not at the next resume.
    OnForegrounding();
}

void GameNotificationsManager::Initialize(std::string channelId) {
    Initialize(channelId.empty() ? std::string(App::Identifier()) : std::move(channelId), LocalisedTexts());
}

std::vector<std::string> GameNotificationsManager::LocalisedTexts() {
    std::vector<std::string> texts;
    for (const char* key : kTextKeys) texts.emplace_back(Tolvex::Locale::GetText(key));
    return texts;
}

// The two casts carry bare numbers across, so the values of NotificationStyle and PrivacyMode must
// agree with the platform's Importance and Visibility.
NotificationChannel GameNotificationsManager::CreateChannel(const GameNotificationChannel& channel) {
    return {.id = channel.Id,
            .name = channel.Name,
            .description = channel.Description,
            .importance = static_cast<NotificationChannel::Importance>(channel.Style),
            .bypassesDoNotDisturb = channel.HighPriority,
            .showsBadge = channel.ShowsBadge,
            .lights = channel.ShowLights,
            .vibration = channel.Vibrates,
            .lockScreenVisibility = static_cast<NotificationChannel::Visibility>(channel.Privacy)};
}

// A pause before Initialize is ignored without an error, as the app may be paused at any time.
void GameNotificationsManager::OnApplicationPause(bool paused) {
    if (Initialized()) paused ? OnBackgrounding() : OnForegrounding();
}

void GameNotificationsManager::OnForegrounding() {
    Platform->OnForeground();
    Tolvex::Persistence::AddVisitedTime(DateTime::Now());
    // Only the reminders' own identifiers are cancelled; notifications that other code scheduled
    // under different ones remain.
    for (const auto type : {HOURS, DAY_NEXT, DAY_2, DAY_3, DAY_7}) CancelNotification(static_cast<int>(type));
}

void GameNotificationsManager::OnBackgrounding() {
    Platform->OnBackground();
    ScheduleReminders();
}

void GameNotificationsManager::ScheduleReminders() {
    // Four daily reminders need eight texts. With fewer, nothing is scheduled at all, which keeps
    // CreateAndSchedule within the list.
    if (NotificationTexts.size() < 2 * std::size(kDailyReminders)) return Log::Error("Cant show notifications!");
    const DateTime now = DateTime::Now();
    // Daily reminders arrive at the player's usual hour, counted from today's midnight. If that
    // hour is 18 and the app is left on Monday at 20:00, they fall at 18:00 on Tuesday, Wednesday,
    // Thursday and the next Monday, and the eight-hour one at 04:00 on Tuesday.
    const DateTime usualTimeToday = now.Date().AddHours(Tolvex::Persistence::GetMostVisitedTime());
    for (const auto [type, daysAhead] : kDailyReminders) CreateAndSchedule(type, usualTimeToday.AddDays(daysAhead));
    // Needs all ten texts; a list of only eight or nine still gets the daily reminders.
    if (NotificationTexts.size() >= std::size(kTextKeys)) CreateAndSchedule(HOURS, now.AddHours(kHoursAhead));
}

void GameNotificationsManager::CreateAndSchedule(NotificationType type, DateTime deliveryTime) {
    const int id = static_cast<int>(type);
    // Identifiers start at 1 and each takes two slots: DAY_7 is 4, so its title is at 6 and its
    // body at 7. The caller must have checked the size of the list.
    const int titleSlot = 2 * (id - 1);
    ScheduleNotification({.id = id,
                          .title = NotificationTexts[titleSlot],
                          .body = Unescape(NotificationTexts[titleSlot + 1]),
                          .deliveryTime = deliveryTime,
                          .smallIcon = "ic_stat_mail",
                          .largeIcon = "big",
                          .accentColor = kAccentColor});
}

bool GameNotificationsManager::ExpectInitialized() const {
    if (!Initialized()) Log::Error("Must call Initialize() first.");
    return Initialized();
}

std::optional<Notification> GameNotificationsManager::CreateNotification() const {
    if (!ExpectInitialized()) return std::nullopt;
    return Notification{};
}

// The notification is taken by value, so an identifier filled in here reaches the caller only
// through the result.
std::optional<int> GameNotificationsManager::ScheduleNotification(Notification notification) {
    if (!ExpectInitialized()) return std::nullopt;
    if (!notification.id) {
        const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(DateTime::UtcNow() - DateTime());
        // A count of milliseconds can outgrow an int; the remainder brings it back into range.
        notification.id = static_cast<int>(now.count() % std::numeric_limits<int>::max());
    }
    Platform->Schedule(notification);
    return notification.id;
}

void GameNotificationsManager::CancelNotification(int id) {
    if (ExpectInitialized()) Platform->Cancel(id);
}

void GameNotificationsManager::DismissNotification(int id) {
    if (ExpectInitialized()) Platform->Dismiss(id);
}

void GameNotificationsManager::CancelAllNotifications() {
    if (ExpectInitialized()) Platform->CancelAll();
}

void GameNotificationsManager::DismissAllNotifications() {
    if (ExpectInitialized()) Platform->DismissAll();
}

}  // namespace Notifications
