/*
 * Checks dates and times against a fixed clock and a device zone and language chosen by the test.
 * The same moment is read as UTC and as local time, written in several forms and read back.
 */
#include "platform/core/DateTime.h"

#include "platform/storage/JsonForm.h"
#include "support/EngineTest.h"

namespace {

using namespace std::chrono_literals;
using DateTimeTest = EngineTest;

TEST_F(DateTimeTest, LocalTimeFollowsTheDevicesZone) {
    engine->GetOutside().utcOffset = [] { return -13h; };
    // At 13 hours behind, noon falls on the day before, so a mix-up of the two dates cannot go
    // unnoticed.
    utcNow += 250ms;
    EXPECT_EQ(DateTime::UtcNow().IsoText(), "2025-06-15T12:00:00.25Z");
    EXPECT_EQ(DateTime::Now().IsoText(), "2025-06-14T23:00:00.25");
    EXPECT_EQ(DateTime::Now().Date().AddDays(17).AddHours(9), DateTime(2025, 7, 1, 9));
    // Subtraction compares the clock readings, not the moments, which are the same here.
    EXPECT_EQ(DateTime::UtcNow() - DateTime::Now(), 13h);
}

TEST_F(DateTimeTest, ArithmeticStopsAtTheEndsOfTheCalendar) {
    EXPECT_TRUE(DateTime::UtcNow().AddDays(-INFINITY).IsZero());
    EXPECT_EQ(DateTime::FromUnixSeconds(INT64_MAX).IsoText(), "9999-12-31T23:59:59.999999Z");
}

TEST_F(DateTimeTest, PatternsAreWrittenAndReadExactly) {
    const DateTime time(2024, 2, 29, 12, 5);
    EXPECT_EQ(time.Format("MM/dd/yyyy HH:mm"), "02/29/2024 12:05");
    EXPECT_EQ(time.AddHours(1).Format("yy-MM-dd hh:mm:ss"), "24-02-29 01:05:00");
    EXPECT_EQ(DateTime::ParseExact("02/29/2024 12:05", "MM/dd/yyyy HH:mm"), time);
    // In turn: empty, no leap year, a missing zero, hour 24, text left over, month 13 and year 0.
    for (const char* text : {"", "02/29/2023 12:05", "2/29/2024 12:05", "02/29/2024 24:00", "02/29/2024 12:05:00",
                             "13/01/2024 12:05", "01/01/0000 00:00"}) {
        EXPECT_FALSE(DateTime::ParseExact(text, "MM/dd/yyyy HH:mm")) << text;
    }
}

TEST_F(DateTimeTest, TheGeneralFormSurvivesAChangeOfLanguage) {
    const std::tuple<const char*, int, const char*> cases[] = {
        {"en", 0, "6/5/2025 12:07:09 AM"}, {"en", 12, "6/5/2025 12:07:09 PM"}, {"ru", 13, "05.06.2025 13:07:09"}};
    for (const auto& [language, hour, text] : cases) {
        const DateTime time(2025, 6, 5, hour, 7, 9);
        // Read before the language changes, so the Russian text is parsed while English is still
        // set.
        EXPECT_EQ(DateTime::Parse(text), time);
        engine->GetOutside().language = language;
        EXPECT_EQ(time.GeneralText(), text);
    }
}

TEST_F(DateTimeTest, TheJsonFormIsIso8601) {
    EXPECT_EQ(ToJsonText(DateTime()), R"("0001-01-01T00:00:00")");
    // Three hours ahead of UTC, so it falls on the previous day. The seventh decimal is cut off,
    // not rounded.
    EXPECT_EQ(FromJson<DateTime>("2025-06-15T01:00:00.1234567+03:00").IsoText(), "2025-06-14T22:00:00.123456Z");
    EXPECT_THROW(FromJson<DateTime>("2025-06-15T01:00:00x"), JsonError);
}

}  // namespace
