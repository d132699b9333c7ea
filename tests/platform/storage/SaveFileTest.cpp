/*
 * Checks that a save survives damaged files, failing disk operations and crashes. The tests write
 * through SaveFile or lay raw text in the data folder, then read back both the loaded records and
 * the bytes on disk. A generation number goes into two records at once, so a mixture of two saves
 * shows up as unequal numbers. The fault tests move the point of failure one operation further per
 * round and stop at the first round in which the fault is not reached.
 */
#include "platform/storage/SaveFile.h"

#include "support/EngineTest.h"
#include "support/FaultyDisk.h"

namespace {

using Outcome = SaveFile::Outcome;
using Fault = FaultyDisk::Fault;

struct Progress {
    static constexpr std::string_view kTypeName = "Main+Progress";
    float honey = 0;
    std::string name;
    std::vector<std::vector<int>> rows;
};
BOOST_DESCRIBE_STRUCT(Progress, (), (honey, name, rows))

struct Switches {
    static constexpr std::string_view kTypeName = "Save+Switches";
    int volume = 0;
};
BOOST_DESCRIBE_STRUCT(Switches, (), (volume))

class SaveFileTest : public EngineTest {
protected:
    static bool Save(int generation) {
        return SaveFile().Put("Option", Switches{generation}).Put("Level", Progress{float(generation)}).Commit();
    }

    /// 0 when nothing is saved.
    static int SavedGeneration() {
        // Both records come from one SaveFile. A missing record leaves its zero in place, which is
        // how an empty folder gives 0, while a damaged one fails the test.
        SaveFile file;
        Switches switches;
        Progress progress;
        EXPECT_NE(file.Load("Option", switches), Outcome::Damaged);
        EXPECT_NE(file.Load("Level", progress), Outcome::Damaged);
        EXPECT_EQ(progress.honey, switches.volume) << "The records come from different saves";
        return switches.volume;
    }

    std::optional<std::string> Text(const std::string& suffix = "") { return disk.Read(PathOf(suffix)); }
    std::filesystem::path PathOf(const std::string& suffix = "") { return outside.dataFolder / ("save.json" + suffix); }
    void EmptyFolder() { std::filesystem::remove_all(outside.dataFolder); }

    /// Answers whether the fault was reached.
    bool WithFault(Fault fault, int operation, const std::function<void()>& action) {
        // The local pointer keeps the disk alive so that it can still be asked after Restart().
        const auto faulty = std::make_shared<FaultyDisk>(fault, operation);
        engine->GetOutside().files = faulty;
        action();
        // An error must be reported exactly when the fault struck, neither swallowed nor invented.
        EXPECT_EQ(TakeErrors().empty(), !faulty->Struck());
        Restart();
        return faulty->Struck();
    }

    Disk disk;
};

TEST_F(SaveFileTest, WritesTheNewestKeyFirstAndCarriesTheOthersAlong) {
    SaveFile().Put("Level", Progress{}).Put("Option", Switches{3}).Commit();
    // Only Level is put here, so Option with its 3 has to come from the file. The value covers a
    // fraction, a slash and a tab that need escapes, and an empty inner list.
    SaveFile().Put("Level", Progress{12.5f, "a/b\t", {{1, 2}, {}}}).Commit();
    EXPECT_EQ(Text(),
              "{\n"
              "\t\"Level\" : {\n"
              "\t\t\"__type\" : \"Main+Progress,Glimmerfen\",\n"
              "\t\t\"value\" : {\n"
              "\t\t\t\"honey\" : 12.5,\n"
              "\t\t\t\"name\" : \"a\\/b\\t\",\n"
              "\t\t\t\"rows\" : [\n\t\t\t\t[\n\t\t\t\t\t1,\n\t\t\t\t\t2\n\t\t\t\t],\n\t\t\t\t[]\n\t\t\t]\n"
              "\t\t}\n"
              "\t},\n"
              "\t\"Option\" : {\n"
              "\t\t\"__type\" : \"Save+Switches,Glimmerfen\",\n"
              "\t\t\"value\" : {\n"
              "\t\t\t\"volume\" : 3\n"
              "\t\t}\n"
              "\t}\n"
              "}");
    // No temporary or backup file may stay behind after a good save.
    EXPECT_THAT(disk.List(outside.dataFolder), testing::ElementsAre(PathOf()));

    Switches switches;
    EXPECT_TRUE(SaveFile().KeyExists("Option"));
    EXPECT_EQ(SaveFile().Load("Other", switches), Outcome::Missing);
}

TEST_F(SaveFileTest, CarriesTheKeysThatItDoesNotWriteAsTheyStood) {
    Save(1);
    const std::string own = *Text();
    // The text starts with a byte order mark and spaces its keys unevenly. The string in Spread
    // holds a brace and an escaped backslash just before its closing quote, so a scan that
    // misreads either would end the value in the wrong place.
    disk.Write(PathOf(),
               "\xEF\xBB\xBF{\"One\":{\"honey\" : 1.50, \"a\\/b\":[ ]},\r\n"
               "\"Level\":{\"__type\":\"Main+Progress,Glimmerfen\",\"value\":{}},"
               "\"Scalar\" :1.50 , \"Spread\":[\n  1,\n  \"}\\\\\"\n]}");
    Save(1);
    // Cutting two characters takes off the closing line break and brace, so the carried keys can
    // follow. Their values stay as typed, 1.50 with its zero, while the spacing between key and
    // value becomes the file's own.
    EXPECT_EQ(Text(),
              own.substr(0, own.size() - 2) +
                  ",\n\t\"One\" : {\"honey\" : 1.50, \"a\\/b\":[ ]},\n\t\"Scalar\" : 1.50,\n\t\"Spread\" : [\n  1,\n  "
                  "\"}\\\\\"\n]\n}");
}

// A key that the game does not write may be laid out in any way, and then a damaged file loses none of the game's own.
TEST_F(SaveFileTest, WhatIsWholeInADamagedFileIsKeptWhateverItsLayout) {
    // Tabbed holds inner keys named Level and Option, indented just like top-level ones, so
    // finding records by the look of a line would pick the wrong ones.
    const std::string others =
        ",\n\t\"One\" : {\"honey\" : 1.50},\n\t\"Spread\" : [\n  1,\n  2\n],\n\t"
        "\"Tabbed\" : {\n\t\"Level\" : 1,\n\t\"Option\" : {\n\t}\n\t},\n\t\"Last\" : 5\n}";
    // The leading comma is dropped because One is the first key here.
    disk.Write(PathOf(), "{" + others.substr(1));
    Save(8);
    const std::string text = *Text();
    ASSERT_TRUE(text.ends_with(others));
    // Cut short, the last key cannot be told from a whole one.
    const std::string damaged = text.substr(0, text.size() - 1);
    disk.Write(PathOf(), damaged);

    EXPECT_EQ(SavedGeneration(), 8);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("save.json is damaged"));
    EXPECT_EQ(Text(".damaged"), damaged);
    EXPECT_THAT(*Text(), testing::HasSubstr(",\n\t\"One\" : {\"honey\" : 1.50},\n\t\"Spread\" : [\n  1,\n  2\n],"));
    // Without the closing brace, the 5 of Last could be the start of 50, so that key is given up.
    EXPECT_THAT(*Text(), testing::Not(testing::HasSubstr("Last")));
}

// What fails once the new file has its name is told as what it is, and the save counts as made.
TEST_F(SaveFileTest, ASaveIsMadeOnceTheNewFileIsInPlace) {
    // Taken from the standard library, because the wording of the message differs between
    // platforms.
    const std::string failure = std::system_error(std::make_error_code(std::errc::io_error)).what();
    std::vector<std::string> inPlace;
    for (int operation = 0;; ++operation) {
        SCOPED_TRACE(testing::Message() << "fault at " << operation);
        EmptyFolder();
        Save(1);
        const auto faulty = std::make_shared<FaultyDisk>(Fault::Error, operation);
        // Installed after Save(1), so the fault can only meet the second save.
        engine->GetOutside().files = faulty;
        const bool saved = Save(2);
        const std::vector<std::string> errors = TakeErrors();
        Restart();
        if (!faulty->Struck()) break;

        // The answer of Save must agree with the disk: true exactly when generation 2 is what a
        // reader finds.
        EXPECT_EQ(saved, SavedGeneration() == 2);
        if (saved) {
            inPlace.insert(inPlace.end(), errors.begin(), errors.end());
        } else {
            EXPECT_THAT(errors, testing::Contains(testing::StartsWith("save.json was not written: ")));
        }
    }
    // The messages are gathered over all rounds, so just two points of failure may follow the
    // rename, the folder flush first and then the removal of the backup.
    EXPECT_THAT(inPlace, testing::ElementsAre(
                             "The new save.json is in place, but its folder could not be flushed: " + failure,
                             "The new save.json is in place, but save.json.tmp.bak could not be removed: " + failure));
}

// The second fault meets whatever the first left behind, so it also strikes in the middle of a recovery.
TEST_F(SaveFileTest, AfterAnyTwoFaultsTheSaveIsWhollyOldOrWhollyNew) {
    for (const Fault fault : {Fault::Error, Fault::Crash}) {
        bool firstStruck = true;
        for (int first = 0; firstStruck; ++first) {
            bool secondStruck = true;
            for (int second = 0; secondStruck; ++second) {
                SCOPED_TRACE(testing::Message() << "faults at " << first << " and " << second);
                EmptyFolder();
                int confirmed = Save(1);
                // The number moves on only when Save answers true. With fault positions past the
                // end of this save, firstStruck turns false and ends the outer loop.
                firstStruck = WithFault(fault, first, [&] { confirmed = Save(2) ? 2 : confirmed; });
                secondStruck = WithFault(fault, second, [&] { confirmed = Save(3) ? 3 : confirmed; });
                // At least, not equal: a save that was interrupted late may be on disk without
                // having been confirmed, such as 3 when confirmed is still 2.
                ASSERT_GE(SavedGeneration(), confirmed);
                // A third save that met no fault must succeed, whatever the first fault left in
                // the folder.
                ASSERT_TRUE(secondStruck || confirmed == 3);
            }
        }
    }
}

TEST_F(SaveFileTest, ACrashInTheVeryFirstSaveIsNoDamage) {
    // The save runs inside the loop condition, so the body sees only rounds in which the crash
    // happened.
    for (int operation = 0; WithFault(Fault::Crash, operation, [] { Save(1); }); ++operation) {
        EXPECT_THAT(SavedGeneration(), testing::AnyOf(0, 1));
        EmptyFolder();
    }
}

TEST_F(SaveFileTest, ABackupServesForADamagedFileOrRecord) {
    // The first text breaks off in the middle of a key. The second is valid JSON, but its records
    // do not have the expected form.
    for (const std::string damaged : {"{\"Lev", R"({"Level":1,"Option":{}})"}) {
        EmptyFolder();
        Save(4);
        // Sets up an interrupted save: the good file under its backup name, a half-written
        // temporary file and a damaged save.json.
        disk.Rename(PathOf(), PathOf(".tmp.bak"));
        disk.Write(PathOf(".tmp"), "{");
        disk.Write(PathOf(), damaged);
        EXPECT_EQ(SavedGeneration(), 4);
        // This call opens a new SaveFile, so the recovery must outlast the object that made it.
        EXPECT_EQ(SavedGeneration(), 4);
        EXPECT_EQ(Text(".damaged"), damaged);
    }
}

TEST_F(SaveFileTest, AnUnreadableFileIsSetAsideAndNeverOverwritten) {
    // An empty file, a root that is no object, and a record of another type. The number in the
    // suffix grows as earlier names are taken.
    const std::pair<std::string, std::string> cases[] = {
        {"", ".damaged"},
        {"[1]", ".damaged.2"},
        {R"({"Level":{"__type":"Save+Switches,Glimmerfen","value":{}}})", ".damaged.3"}};
    for (const auto& [text, suffix] : cases) {
        disk.Write(PathOf(), text);
        // The 9 shows that a failed load leaves the caller's object untouched.
        Progress progress{.honey = 9};
        EXPECT_EQ(SaveFile().Load("Level", progress), Outcome::Damaged);
        EXPECT_EQ(progress.honey, 9);
        EXPECT_EQ(TakeErrors().size(), 1u);
        EXPECT_FALSE(Text());
    }
    // Compared after the last case, so an earlier copy overwritten by a later one would be
    // noticed.
    for (const auto& [text, suffix] : cases) EXPECT_EQ(Text(suffix), text);
}

TEST_F(SaveFileTest, AReadableRecordBesideADamagedOneIsKept) {
    for (const std::string_view damage : {"\"honey\" : 5 5", "\"honey\" : \"x", "\"honey\" : []"}) {
        EmptyFolder();
        Save(5);
        std::string text = *Text();
        // The 11 characters are exactly the old text from the quote to the 5. replace() changes
        // text itself, so below it holds the damaged contents.
        disk.Write(PathOf(), text.replace(text.find("\"honey\" : 5"), 11, damage));

        SaveFile file;
        Progress progress;
        Switches switches, afterRestart;
        EXPECT_EQ(file.Load("Level", progress), Outcome::Damaged);
        EXPECT_EQ(file.Load("Option", switches), Outcome::Loaded);
        EXPECT_EQ(TakeErrors().size(), 1u);
        EXPECT_EQ(Text(".damaged"), text);
        // A fresh SaveFile shows that Option is still on disk after the damaged file was set
        // aside.
        SaveFile().Load("Option", afterRestart);
        EXPECT_EQ(switches.volume, 5);
        EXPECT_EQ(afterRestart.volume, 5);
    }
}

TEST_F(SaveFileTest, ACopyIsSetAsideOnceAndTheFileStays) {
    Save(6);
    SaveFile file;
    file.SetAsideCopy();
    file.SetAsideCopy();
    EXPECT_EQ(Text(".damaged"), Text());
    EXPECT_FALSE(Text(".damaged.2"));
    EXPECT_EQ(SavedGeneration(), 6);
}

}  // namespace
