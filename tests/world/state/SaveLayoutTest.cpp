/*
 * Pins down the form of the save file and how a start deals with files that are complete, older,
 * partly missing or damaged. The tests put a text in place, boot the game and compare its state,
 * or the text it writes in turn, with what was put there. "Level" holds the progress and "Option"
 * the settings, and several tests rely on the two being read independently.
 */
#include "platform/storage/Preferences.h"
#include "platform/storage/SaveFile.h"
#include "world/state/SaveTest.h"

namespace {

using testing::ElementsAre;
using SaveLayoutTest = SaveTest;

// Players' devices hold files of this form: a change here has to go on reading them.
constexpr std::string_view kSaveBetweenWorlds = R"({
	"Level" : {
		"__type" : "SingletoneMain+GameplayStats,Glimmerfen",
		"value" : {
			"_pollen" : 0.1,
			"_honey" : 12.5,
			"_crystals" : 3,
			"_world" : 6,
			"PlayerSpeed" : 2,
			"HoneyConversionRate" : 3,
			"WorkerSpeed" : 4,
			"WorkerCapacity" : 5,
			"FirstTutorial" : true,
			"FirstGarantyCommonEgg" : true,
			"MiddleGarantyCommonBee" : false,
			"LastGarantyCommonEgg" : true,
			"SumCostCounter" : 99.75,
			"OpenedCellCount" : 7,
			"Bees" : [],
			"BeesData" : [
				{
					"BeeLevel" : -1,
					"Enchantment1" : 9,
					"EchantLevel1" : 6,
					"Enchantment2" : 3,
					"EchantLevel2" : 2,
					"MoveSpeedModifier" : 1.3,
					"HarvestSpeedModifier" : 1.3,
					"CapacityAdd" : 2,
					"ExctractionPollarModifier" : 1,
					"ConversionHoneyModifier" : 1,
					"TeamSpeedModifier" : 1,
					"AutoGenerateHoney" : 0,
					"TeamConversionModifier" : 1,
					"DataId" : "beeBotStart0"
				}
			],
			"CurrentCellsInfoList" : [],
			"EggForSavingSpawned" : 1,
			"CrystalCellList" : [
				{
					"CellRow" : 9,
					"CellPos" : 4,
					"Level" : 10,
					"CurrentCellState" : 0,
					"EggRare" : 99,
					"health" : 0,
					"pollen" : 0,
					"eggHealth" : 0,
					"LoopSpawn" : 0,
					"onlyForOffer" : -1
				}
			],
			"MergeTutorialStatus" : 2,
			"EnchantTutorialStatus" : 0
		}
	},
	"Option" : {
		"__type" : "SingletoneSave+Options,Glimmerfen",
		"value" : {
			"sfx" : true,
			"music" : false,
			"vibration" : true,
			"View360" : true,
			"FakeGDPR" : false
		}
	}
})";

TEST_F(SaveLayoutTest, TheGameWritesBackTheFileThatItRead) {
    PutSave(kSaveBetweenWorlds);
    Boot();
    EXPECT_TRUE(Shows("World 6"));
    // With the file gone, the text compared below can come from nothing but the game's own state.
    disk.Remove(PathOf());
    SingletoneSave::I().Save(false);
    // Compares the text character for character, so the order of the keys, the tabs and the way
    // numbers are written are part of the form too.
    EXPECT_EQ(Text(), kSaveBetweenWorlds);
    EXPECT_FALSE(Text(".damaged"));
}

TEST_F(SaveLayoutTest, TheFieldIsSavedRowByRowAndComesBackAsItWas) {
    BootMidWorld();
    // Amounts that are partly paid off, so that a cell set up afresh would show a different
    // number.
    CellAt(2, 5).SetHealth(40);
    CellAt(4, 5).SetEggHealth(15);
    // Answers the saved field as text, without the two values that may rightly differ after a
    // restart.
    const auto lastingPart = [] {
        auto rows = Saved().CurrentCellsInfoList;
        for (auto& row : rows) {
            // Flowers are set up anew, and the rarer eggs never come back.
            for (CellInfo& cell : row) cell.pollen = cell.LoopSpawn = 0;
        }
        return ToJsonText(rows);
    };
    QuitAndBoot();
    // Taken from the file before the pause, because pausing makes the game save again and the two
    // saves are to be compared.
    const std::string before = lastingPart();
    Pass(2);
    engine->SetPaused(true);

    EXPECT_EQ(lastingPart(), before);
    EXPECT_EQ(CellAt(2, 5).Health(), 40);
    EXPECT_EQ(CellAt(4, 5).EggHealth(), 15);
    std::vector<std::size_t> lengths;
    for (const auto& row : Saved().CurrentCellsInfoList) lengths.push_back(row.size());
    // The board is a diamond: rows grow from 1 cell to 11 and shrink again, 121 cells in all, and
    // an empty 22nd row is saved along with them.
    EXPECT_THAT(lengths, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0));
}

TEST_F(SaveLayoutTest, AnOlderFileGivesItsBeesAndFreshValuesForWhatItLacks) {
    // In this older form "Bees" lists bare rarity numbers, from which full BeesData entries are
    // made. "Forgotten" is a key the game does not know and has to skip.
    PutSave(R"({"Level" : {"__type" : "SingletoneMain+GameplayStats,Glimmerfen",
                           "value" : {"Bees" : [2, -1], "Forgotten" : {}, "_honey" : 8, "_world" : 2}}})");
    Boot();
    // Pausing writes the save, so Saved() below shows the converted progress and not the text put
    // in above.
    engine->SetPaused(true);

    const GameplayStats saved = Saved();
    EXPECT_EQ(saved.Honey(), 8);
    // The old list must end up empty: if it stayed, its numbers would turn into bees once more at
    // the next start.
    EXPECT_THAT(saved.Bees, testing::IsEmpty());
    ASSERT_EQ(saved.BeesData.size(), 2u);
    EXPECT_EQ(saved.BeesData[0]->BeeLevel, BeeRareType::Epic);
    EXPECT_EQ(saved.MergeTutorialStatus, TutorialStatus::NotActivated);
    EXPECT_TRUE(SingletoneSave::I().CurrentOption().music);
}

TEST_F(SaveLayoutTest, OnlyAFirstStartClearsThePreferences) {
    // The pass without a save has to come first. The second pass saves options but no progress,
    // which is enough for a start not to count as the first one.
    for (const bool optionsSaved : {false, true}) {
        if (optionsSaved) SaveFile().Put("Option", Options()).Commit();
        Preferences::SetInt("Kept", 1);
        Preferences::Save();
        Boot();
        EXPECT_EQ(Preferences::HasKey("Kept"), optionsSaved);
        // A default Options has its music off, while a first start has it on, so this shows
        // whether the saved options were read.
        EXPECT_EQ(SingletoneSave::I().CurrentOption().music, !optionsSaved);
        EXPECT_EQ(ToJsonText(Stats()), ToJsonText(GameplayStats::NewGame()));
    }
}

TEST_F(SaveLayoutTest, ADamagedSaveIsSetAsideAndWhatCanBeReadIsKept) {
    const std::string sound(kSaveBetweenWorlds);
    // Progress and options are judged apart. Cutting off the last 30 characters breaks "Option"
    // but leaves "Level" whole. A honey of "12.5.5", or one that is a string, costs the whole
    // progress, while the options behind it are still read. The run of 100'000 open brackets would
    // exhaust the stack of a parser that recurses without a limit.
    const struct {
        std::string text;
        bool progressKept, optionsKept;
    } cases[] = {
        {"", false, false},
        {sound.substr(0, 500), false, false},
        {std::string(100'000, '['), false, false},
        {sound.substr(0, sound.size() - 30), true, false},
        {Replaced(sound, "12.5", "12.5.5"), false, true},
        {Replaced(sound, "12.5", "\"much\""), false, true},
        {Replaced(sound, "SingletoneMain+GameplayStats", "SingletoneSave+Options"), false, true},
        {Replaced(sound, "\"sfx\" : true", "\"sfx\" : []"), true, false},
    };
    Preferences::SetInt("Kept", 1);
    Preferences::Save();
    for (const auto& [text, progressKept, optionsKept] : cases) {
        SCOPED_TRACE(text.substr(0, 200));
        PutSave(text);
        // The name is already taken, so the damaged text must go to ".damaged.2" and leave the
        // earlier file as it is.
        disk.Write(PathOf(".damaged"), "earlier");
        Boot();
        EXPECT_EQ(TakeErrors().size(), 1u);
        // A second start finds a sound save, so it must not set anything aside again; a
        // ".damaged.3" would show that it did.
        QuitAndBoot();

        // The saved world is 6, and a new game begins in world 1.
        EXPECT_EQ(Stats().World(), progressKept ? 6 : 1);
        EXPECT_EQ(SingletoneSave::I().CurrentOption().View360, optionsKept);
        EXPECT_TRUE(Preferences::HasKey("Kept"));
        EXPECT_EQ(Text(".damaged"), "earlier");
        EXPECT_EQ(Text(".damaged.2"), text);
        EXPECT_FALSE(Text(".damaged.3"));
    }
}

}  // namespace
