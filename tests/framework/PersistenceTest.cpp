/*
 * Checks what is kept between runs: visit counts by hour, encrypted preferences, and files of
 * objects or text. The tests write through Persistence or SaveLoadData, then look at the raw
 * stored text as well as the value read back. Damaged input is put in place directly, to show
 * which fallback a reader gives. The clock is the fixture's utcNow, which the tests move by hand.
 */
#include "framework/core/Persistence.h"

#include <fstream>

#include "framework/core/SaveLoadData.h"
#include "framework/core/XOREncryption.h"
#include "platform/core/Encoding.h"
#include "platform/storage/Preferences.h"
#include "support/EngineTest.h"

namespace {

using namespace Tolvex;
using namespace std::chrono_literals;
using testing::SizeIs;
using PersistenceTest = EngineTest;

// Described to Boost, so that it is stored field by field under these names.
struct Note {
    std::string Text;
    int Count = 0;
    bool operator==(const Note&) const = default;
};
BOOST_DESCRIBE_STRUCT(Note, (), (Text, Count))

DateTime AtHour(int hour) { return {2020, 1, 1, hour}; }

TEST_F(PersistenceTest, VisitsCountInTheGivenHourAtMostEveryHalfHour) {
    EXPECT_TRUE(Persistence::IsFirstTimePlaying());
    // The argument only picks the hour to count. The stored stamp comes from the clock, and the
    // half hour is measured from it.
    Persistence::AddVisitedTime(AtHour(18));
    EXPECT_EQ(Preferences::GetString("LastActiveTime"), "06/15/2025 12:00");

    utcNow += 29min;
    Persistence::AddVisitedTime(AtHour(9));
    EXPECT_EQ(Persistence::GetMostVisitedTime(), 18);

    // 29 + 1 minutes reach the half hour, which also shows that the refused visit did not move the
    // stamp.
    utcNow += 1min;
    Persistence::AddVisitedTime(AtHour(9));
    EXPECT_EQ(Persistence::GetMostVisitedTime(), 9) << "A tie goes to the earlier hour";

    utcNow -= 24h;
    // Had this visit counted, hour 18 would lead by two to one.
    Persistence::AddVisitedTime(AtHour(18));
    EXPECT_EQ(Persistence::GetMostVisitedTime(), 9) << "The last visit lies in the future";
}

TEST_F(PersistenceTest, DamagedVisitRecordsStillLetAVisitCount) {
    const std::pair<const char*, int> cases[] = {
        {"", 11},
        {"{oops", 11},
        {R"({"visitedTimes":[]})", 0},
        {R"({"visitedTimes":[0,0,0]})", 0},
        {R"({"visitedTimes":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,9]})", 0}};
    for (const auto& [stored, hour] : cases) {
        Preferences::SetString("VisitedTime", stored);
        // This stamp has seconds, unlike the form written in the test above; the visit is counted
        // all the same.
        Preferences::SetString("LastActiveTime", "06/15/2025 12:00:00");
        EXPECT_EQ(Persistence::GetMostVisitedTime(), hour) << stored;
        Persistence::AddVisitedTime(AtHour(23));
        // The record is rewritten with exactly 24 hours, so the 9 in the 25th place is dropped.
        EXPECT_EQ(Preferences::GetString("VisitedTime"),
                  R"({"visitedTimes":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1]})");
    }
    EXPECT_EQ(TimesLogged("Error parsing Time!"), 5);

    Preferences::SetString("VisitedTime", R"({"visitedTimes":[0,2147483647]})");
    // Without a last visit, the half-hour rule cannot hold back the next one.
    Preferences::DeleteKey("LastActiveTime");
    Persistence::AddVisitedTime(AtHour(1));
    EXPECT_EQ(Persistence::GetMostVisitedTime(), 1) << "A full count does not wrap around";
}

TEST_F(PersistenceTest, AnEncryptedValueReplacesItsPlainFormAndSurvivesARestart) {
    Persistence::SaveEncrypted("K", 5);
    const std::string key = Persistence::CryptoKey();
    EXPECT_EQ(key.size(), 47u);
    // The number is stored as the text "5", its one byte XORed with the key's first byte and then
    // put into Base64.
    EXPECT_EQ(Base64::Decode(Preferences::GetString("K_cr")), std::string(1, '5' ^ key[0]));

    // A plain value wins over the encrypted one while both exist, so saving has to delete it, or 7
    // would come back.
    Preferences::SetString("K", "7");
    EXPECT_EQ(Persistence::GetEncrypted("K", 0), 7);
    const Note note{"Длиннее самого ключа, чтобы он пошёл по второму кругу", 3};
    Persistence::SaveEncrypted("K", note);
    EXPECT_FALSE(Preferences::HasKey("K"));

    Step();
    Restart();
    EXPECT_EQ(Persistence::GetEncrypted<Note>("K"), note);
    EXPECT_EQ(Persistence::GetEncrypted<std::optional<Note>>("Other"), std::nullopt);
}

TEST_F(PersistenceTest, AnUnreadableValueIsLoggedAndGivesTheDefault) {
    const std::string texts[] = {"not Base64!", XOREncryption::Encrypt(R"({"Count":1})", "another key"),
                                 XOREncryption::Encrypt(R"({"Text":"half","Count":[]})", Persistence::CryptoKey())};
    for (const std::string& stored : texts) {
        Preferences::SetString("K_cr", stored);
        // The third text has a readable "half" before its bad Count; none of it may leak into the
        // default.
        EXPECT_EQ(Persistence::GetEncrypted("K", Note{"default"}), Note{"default"});
        EXPECT_THAT(TakeErrors(), SizeIs(1));
        EXPECT_EQ(Preferences::GetString("K_cr"), stored);
    }
}

TEST_F(PersistenceTest, FilesHoldObjectsAndText) {
    using namespace SaveLoadData;
    const std::string folder = SaveConfigPath();
    const Note note{"a", 1};
    SaveBytesToFile("note", folder, ToByteArray(note), ".bytes");
    EXPECT_TRUE(SaveAsJSON(note, folder, "note"));

    EXPECT_EQ(LoadTextFile(folder + "note.json"), R"({"Text":"a","Count":1})");
    EXPECT_THAT(LoadObjects<Note>(folder, "*.bytes"), testing::ElementsAre(note));
    // The bytes of a Note are not accepted as an int; the result is empty and nothing is thrown.
    EXPECT_EQ(LoadObjectFromFile<int>(folder + "note.bytes"), std::nullopt);
    EXPECT_EQ(LoadObjectFromFile<Note>(folder + "missing"), std::nullopt);
    EXPECT_EQ(LoadObjectFromJSONRes<Note>("missing"), std::nullopt);

    std::ofstream(folder + "lines") << "ab\r\ncd\n";
    // Line breaks of both kinds are left out, which joins the two lines.
    EXPECT_EQ(LoadTextFile(folder + "lines"), "abcd");
    EXPECT_THROW(LoadTextFile(folder + "missing"), std::system_error);
    // "lines" is a file, so no folder of that name can be made.
    EXPECT_THROW(SaveAsJSON(note, folder + "lines/", "note"), std::system_error);
}

}  // namespace
