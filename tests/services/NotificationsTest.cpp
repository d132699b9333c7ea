/*
 * Pauses and resumes the game at chosen local times and checks which reminders are left on the
 * disk. A manager must be initialised with a channel name before it schedules anything; a pause
 * then stores the reminders, and a resume or the next start cancels them. The tests read the
 * stored contents through a separate object, so they see what a later run would see. The decoder
 * for escaped text is tested by itself at the end.
 */
#include <fstream>

#include <fmt/format.h>

#include "platform/sdk/LocalNotifications.h"
#include "services/notifications/GameNotificationsManager.h"
#include "services/notifications/Unescape.h"
#include "support/EngineTest.h"

using namespace testing;
using namespace std::chrono;
using Notifications::GameNotificationsManager;

namespace {

class Reminders : public EngineTest {
protected:
    Reminders() {
        outside.utcOffset = [] { return 3h; };
        SetLocalTime(20h);
        Restart();
    }

    // Local time runs three hours ahead of UTC, so 20:00 is stored as 17:00 UTC. The 3h has to
    // match the offset set in the constructor.
    void SetLocalTime(minutes time) { utcNow = sys_days(2025y / June / 28) + time - 3h; }

    static GameNotificationsManager& AddManager() {
        return SceneObject::Create("Boot").Add<GameNotificationsManager>();
    }

    static std::vector<std::string> Texts(int count = 10) {
        std::vector<std::string> texts;
        // Each text ends in a backslash and an n, two characters. In the reminders below the title
        // keeps them as they are, while the body has a real line break.
        for (int slot = 0; slot < count; ++slot) texts.push_back(fmt::format("{}\\n", slot));
        return texts;
    }

    /// As another run would find them on the disk.
    static LocalNotifications::Contents Stored() { return LocalNotifications().GetContents(); }

    static std::vector<std::string> Pending() {
        std::vector<std::string> lines;
        for (const auto& [channel, it] : Stored().scheduled) {
            lines.push_back(fmt::format("{} {} {} {} {}", channel, *it.id, it.deliveryTime.Format("MM-dd HH:mm"),
                                        it.title, it.body));
        }
        return lines;
    }
};

TEST_F(Reminders, FiveComeWithAPauseAndGoWithTheResume) {
    AddManager().Initialize("bees", Texts());
    SetLocalTime(23h + 30min);
    for (int round = 0; round < 2; ++round) {
        engine->SetPaused(true);
        // Each reminder takes two texts, a title and a body. Four come at 20:00, after 1, 2, 3 and
        // 7 days, and the fifth at 07:30, eight hours after the pause at 23:30. The second round
        // must give the same identifiers again.
        EXPECT_THAT(Pending(), ElementsAre("bees 1 06-29 20:00 0\\n 1\n", "bees 2 06-30 20:00 2\\n 3\n",
                                           "bees 3 07-01 20:00 4\\n 5\n", "bees 4 07-05 20:00 6\\n 7\n",
                                           "bees 5 06-29 07:30 8\\n 9\n"));
        engine->SetPaused(false);
        EXPECT_THAT(Pending(), IsEmpty());
    }
}

TEST_F(Reminders, AStartCancelsWhatTheLastRunLeft) {
    AddManager().Initialize("bees", Texts());
    // No resume follows, so the reminders are still pending when the next run starts.
    engine->SetPaused(true);
    const Notification first = Stored().scheduled.at(0).notification;
    // The fields are matched by position, so a field added to the notification has to be added
    // here too.
    EXPECT_THAT(first, FieldsAre(1, _, _, _, "ic_stat_mail", "big", Color{0, 179 / 255.0f, 2 / 255.0f, 1}));

    Restart();
    AddManager().Initialize("bees", Texts());
    Step();
    EXPECT_THAT(Pending(), IsEmpty());
    EXPECT_THAT(Stored().channels, ElementsAre(FieldsAre("bees", "Game Channel", "Generic notifications",
                                                         NotificationChannel::Importance::High, true, false, true, true,
                                                         NotificationChannel::Visibility::Public)));
}

TEST_F(Reminders, FewerTextsGiveFewerReminders) {
    // Nine texts make four pairs with one left over, eight make four, and seven are too few for
    // any reminder and log the error.
    for (const auto& [texts, reminders] : {std::pair{9, 4u}, {8, 4u}, {7, 0u}}) {
        Restart();
        AddManager().Initialize("bees", Texts(texts));
        engine->SetPaused(true);
        EXPECT_THAT(Pending(), SizeIs(reminders)) << texts;
    }
    EXPECT_THAT(TakeErrors(), ElementsAre("Cant show notifications!"));
}

TEST_F(Reminders, TheManagerIsInitialisedExactlyOnce) {
    GameNotificationsManager& manager = AddManager();
    engine->SetPaused(true);
    // Before Initialize() nothing is scheduled and no identifier is given.
    EXPECT_EQ(manager.ScheduleNotification({}), std::nullopt);
    engine->SetPaused(false);
    manager.Initialize("first");
    manager.Initialize("second");
    engine->SetPaused(true);
    // The second name is refused and the first channel stays. Without texts of its own, the
    // manager falls back on string keys.
    EXPECT_THAT(Pending(),
                AllOf(SizeIs(5), Each(StartsWith("first")), Contains(EndsWith("SID_NOTIF_DAY7_T SID_NOTIF_DAY7_D"))));
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Must call Initialize() first.", "NotificationsManager already initialized."));
}

TEST_F(Reminders, AnIdentifierReplacesAndDismissingSparesWhatIsPending) {
    // Damaged contents must not keep the manager from starting or from storing new reminders.
    std::ofstream(outside.dataFolder / "notifications.json") << "{ damaged";
    GameNotificationsManager& manager = AddManager();
    manager.Initialize("bees", Texts());
    const std::optional<int> id = manager.ScheduleNotification({.title = "old"});
    // Reusing the identifier replaces the old reminder instead of adding another.
    manager.ScheduleNotification({.id = id, .title = "new", .deliveryTime = DateTime::Now().AddHours(1)});
    // Due at once, so it counts as shown and is what the dismissal removes.
    manager.ScheduleNotification({.id = 9, .title = "shown", .deliveryTime = DateTime::Now()});
    manager.DismissAllNotifications();
    Step();
    EXPECT_THAT(Pending(), ElementsAre(HasSubstr("new")));
}

TEST(Unescape, TurnsEscapesIntoCharactersAndLeavesMalformedOnes) {
    // A surrogate pair makes one character: D83D and DC1D give 0x10000 + 0x3D * 0x400 + 0x1D =
    // 0x1F41D, the bee. Hexadecimal 41 and octal 101 are both 65, the letter A, and control-J is
    // the line break.
    const std::pair<const char*, const char*> cases[] = {
        {R"(a\nb\t\\n)", "a\nb\t\\n"},
        {R"(\u043C\u0451д \uD83D\uDC1D)", "мёд 🐝"},
        {R"(\x41\101\cJ\.\ \e)", "AA\n. \x1B"},
    };
    for (const auto& [text, plain] : cases) EXPECT_EQ(Notifications::Unescape(text), plain);
    // Each text must come back unchanged: cut short, with a wrong digit or a sign, with half a
    // surrogate pair, or with a letter that is no escape.
    for (const char* text : {"\\", "\\q", "\\u12", "\\u12G4", "\\x-1", "\\uD83D!", "\\uDC1D", "\\c", "\\ё"}) {
        EXPECT_EQ(Notifications::Unescape(text), text);
    }
}

}  // namespace
