/*
 * Checks that preferences survive a restart, at which moments they reach the disk, and what is
 * left of them after a disk fault or a damaged file. The tests set values, let a step, a pause or
 * a quit save them, then call Restart and read them again. Faults come from a FaultyDisk put in
 * place of the engine's files, and damage is written straight into the stored file.
 */
#include "platform/storage/Preferences.h"

#include "support/EngineTest.h"
#include "support/FaultyDisk.h"

namespace {

using PreferencesTest = EngineTest;

TEST_F(PreferencesTest, KeepTheirKindsOverARestart) {
    Preferences::SetInt("int", -3);
    Preferences::SetFloat("float", 2);
    Preferences::SetString("text", "мёд\n");
    Preferences::SetInt("gone", 1);
    Preferences::DeleteKey("gone");
    Step();
    Restart();
    EXPECT_EQ(Preferences::GetInt("int"), -3);
    EXPECT_EQ(Preferences::GetFloat("float"), 2);
    // The key exists but holds a float, so asking for an int gives the fallback of 9 and not a
    // converted 2.
    EXPECT_EQ(Preferences::GetInt("float", 9), 9);
    EXPECT_EQ(Preferences::GetString("text"), "мёд\n");
    EXPECT_FALSE(Preferences::HasKey("gone"));

    Preferences::DeleteAll();
    Step();
    Restart();
    EXPECT_FALSE(Preferences::HasKey("int"));
}

TEST_F(PreferencesTest, ReachTheDiskAtAPauseAndAtTheQuit) {
    Preferences::SetInt("paused", 1);
    engine->SetPaused(true);
    // No Step comes between setting the value and this restart, so the save has to happen in the
    // pause itself.
    Restart();
    Preferences::SetInt("quit", 1);
    engine->Quit();
    Restart();
    EXPECT_TRUE(Preferences::HasKey("paused"));
    EXPECT_TRUE(Preferences::HasKey("quit"));
}

TEST_F(PreferencesTest, AFaultLeavesTheOldValuesAndAFailedWriteIsMadeUpForAtTheQuit) {
    for (const auto fault : {FaultyDisk::Fault::Error, FaultyDisk::Fault::Crash}) {
        bool struck = true;
        // The number picks the disk operation that fails. It goes up until a run ends without the
        // fault striking, so every operation of a save has been hit once.
        for (int operation = 0; struck; ++operation) {
            Preferences::SetInt("key", 1);
            Step();
            const auto disk = std::make_shared<FaultyDisk>(fault, operation);
            engine->GetOutside().files = disk;
            Preferences::SetInt("key", 2);
            // Three steps but one error at most, so a failed save is not reported again frame
            // after frame.
            Step(3);
            struck = disk->Struck();
            EXPECT_EQ(TakeErrors().size(), struck ? 1u : 0u);
            // The quit gives a failed save another chance, so 2 must be stored. After a crash
            // there is no such chance.
            if (fault == FaultyDisk::Fault::Error) engine->Quit();
            Restart();
            // A crash may leave the old value or the new one, so 1 is enough there. Losing the key
            // would give 0 and fail.
            EXPECT_GE(Preferences::GetInt("key"), fault == FaultyDisk::Fault::Error || !struck ? 2 : 1);
        }
    }
}

TEST_F(PreferencesTest, DamageCostsOnlyWhatCannotBeRead) {
    // A bad entry costs itself alone, so the good one still reads 4. A text that is cut off or is
    // no object leaves nothing, hence 0.
    const std::pair<std::string_view, int> cases[] = {
        {R"({"bad":{"int":"x"},"good":{"int":4}})", 4}, {"{\"go", 0}, {"[]", 0}};
    for (const auto& [text, expected] : cases) {
        Disk().Write(outside.dataFolder / "preferences.json", text);
        Restart();
        EXPECT_EQ(Preferences::GetInt("good"), expected);
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("preferences.json")));
    }
}

}  // namespace
