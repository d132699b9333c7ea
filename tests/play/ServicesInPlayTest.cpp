/*
 * Checks what the running game reports to analytics and attribution, and which reminders it leaves
 * with the notification service. Reports are read back from the journal files in the data folder,
 * so they show what was really written, in order.
 */
#include <fstream>

#include "platform/sdk/LocalNotifications.h"
#include "platform/storage/Json.h"
#include "platform/storage/Preferences.h"
#include "play/PlayTest.h"

namespace {

using testing::ElementsAre;

/// What the game as a whole tells the outside services.
class ServicesInPlay : public PlayTest {
protected:
    /// Each event's name and parameters, without those that only say that an advertisement has loaded.
    std::vector<std::string> Journal(const std::string& name) const {
        std::vector<std::string> entries;
        // If the file does not exist, the first read fails and the list is empty.
        std::ifstream file(outside.dataFolder / "analytics" / (name + ".jsonl"));
        for (std::string line; std::getline(file, line);) {
            const Json json = Json::Parse(line);
            const std::string& event = json.At("event").AsString();
            if (event != "on_ad_loaded") entries.push_back(event + " " + json.At("parameters").Text());
        }
        return entries;
    }
};

TEST_F(ServicesInPlay, AWorldIsReportedFromItsStartToItsEnd) {
    BootWith();
    const Ref<GameMode> firstWorld = GameMode::I();
    // With this key set, the rating question does not hold up the next world.
    Preferences::SetInt("RateUs", 1);
    firstWorld->GameEnded = true;
    firstWorld->LoadNextLevel();
    // The reference turns false once the old world is destroyed, so WaitForLevel cannot mistake
    // that world for the new one.
    ASSERT_TRUE(finger.WaitUntil([&] { return !firstWorld; }, 2));
    WaitForLevel();

    EXPECT_THAT(Journal("events"),
                ElementsAre(R"(level_start {"lvl":1})", R"(level_end {"lvl":1})", R"(level_start {"lvl":2})"));
    EXPECT_THAT(Journal("attribution"), ElementsAre("installs {}", "Sessions {}", "Sessions {}"));
}

TEST_F(ServicesInPlay, LeavingTheAppSchedulesFiveRemindersInThePlayersLanguage) {
    // In UTF-8, this byte begins the Cyrillic letters from U+0400 to U+043F, which include the
    // capitals and half of the small ones.
    constexpr const char* kCyrillicLeadByte = "\xD0";
    outside.language = "ru";
    BootWith();
    // Bound by reference, so the same name shows the list filled by the pause and emptied by the
    // return.
    const auto& scheduled = Engine::Get<LocalNotifications>().GetContents().scheduled;
    engine->SetPaused(true);
    ASSERT_EQ(scheduled.size(), 5u);
    for (const auto& [channel, reminder] : scheduled) {
        EXPECT_EQ(channel, "glimmerfen3d");
        EXPECT_THAT(reminder.title, testing::HasSubstr(kCyrillicLeadByte));
        EXPECT_THAT(reminder.body, testing::HasSubstr(kCyrillicLeadByte));
    }
    engine->SetPaused(false);
    EXPECT_THAT(scheduled, testing::IsEmpty());
}

}  // namespace
