/*
 * Puts senseless values into a sound save and checks that a start mends them, keeps the rest and
 * leaves a world that can be played to its end. The fixture boots into the middle of a world and
 * remembers that save in sound; each case alters a copy, boots it and compares. ExpectPlayable()
 * then earns pollen and honey, and ExpectSaveIsSound() closes the circle: what the game writes
 * afterwards must pass RepairProgress() untouched.
 */
#include "world/state/SaveRepair.h"

#include <random>

#include "platform/storage/SaveFile.h"
#include "playtest/AutoPlayer.h"
#include "support/Rounds.h"
#include "world/bees/BeeStats.h"
#include "world/state/SaveTest.h"

namespace {

using Change = std::function<void(GameplayStats&)>;

// Searches by CellPos because a row's positions need not start at zero; the single cell of row 0
// has position 6. The cell must exist, as the result of the search is dereferenced unchecked.
// Answers a reference into stats, so changes to it take effect there.
CellInfo& Record(GameplayStats& stats, int row, int position) {
    return *std::ranges::find(stats.CurrentCellsInfoList[row], position, &CellInfo::CellPos);
}

void ForEachCell(GameplayStats& stats, const std::function<void(CellInfo&)>& change) {
    for (auto& row : stats.CurrentCellsInfoList) std::ranges::for_each(row, change);
}

class SaveRepairTest : public SaveTest {
protected:
    SaveRepairTest() {
        BootMidWorld();
        sound = *Text();
    }

    /// Answers the text of the changed save.
    std::string BootChanged(const Change& change) {
        // Starts from the sound save each time, so that changes from an earlier case do not pile
        // up.
        PutSave(sound);
        GameplayStats stats = Saved();
        change(stats);
        SaveFile().Put("Level", stats).Commit();
        // Read before the start, which may replace the file with a repaired one.
        const std::string text = *Text();
        Boot();
        return text;
    }

    // The way out of a world is the cell at the far tip of the board, once its end egg has been
    // opened.
    static bool PortalShows() { return CellAt(Field::kLastRow, 6).CurrentCellState() == CellState::EndEggOpened; }

    /// The player earns, and what the game then saves needs no repair.
    void ExpectPlayable() {
        AutoPlayer(finger).Play(60, Pilot::CanSteer);
        // Pollen, and honey further down, are set to zero just before they are earned, so anything
        // above zero is new. It also makes room when the save came with the largest amount.
        Stats().SetPollen(0);
        pilot.FlyTo(CellAt(1, 6));
        finger.WaitUntil([] { return Stats().Pollen() > 0; }, 2);
        Stats().SetHoney(0);
        pilot.FlyTo(*SceneObject::Find("Hive"), [] { return Stats().Honey() > 0; });
        EXPECT_GT(Stats().Honey(), 0);
        // Each saved bee must have its body in the scene, no more and no fewer.
        EXPECT_EQ(GameMode::I().AllBeesScene.size(), Stats().BeesData.size());
        ExpectSaveIsSound();
    }

    void ExpectSaveIsSound() {
        // Saves first, since Saved() reads the file and not the running game.
        SingletoneSave::I().Save(true);
        GameplayStats saved = Saved();
        const std::string before = ToJsonText(saved);
        // RepairProgress() reports what it mended. The text is compared as well, which would catch
        // a change that it made without reporting it.
        EXPECT_THAT(RepairProgress(saved), testing::IsEmpty());
        EXPECT_TRUE(ToJsonText(saved) == before);
    }

    std::string sound;
};

TEST_F(SaveRepairTest, WhatTheGameSavesInPlayIsNeverRepaired) {
    // The first world has its guaranteed eggs, the fourth a designed layout, the sixth crystals.
    for (const int world : {1, 4, 6}) {
        BootWith([world](GameplayStats& stats) {
            stats._world = world;
            // Plenty of honey lets the automatic player open cells at once instead of earning
            // first.
            stats._honey = 1e8f;
        });
        for (int saves = 0; saves < 30 && !PortalShows(); ++saves) {
            AutoPlayer(finger).Play(5, PortalShows);
            ExpectSaveIsSound();
        }
        // Makes sure that the saves checked above came from a field that was really played on.
        EXPECT_GT(Stats().OpenedCellCount, 10);
    }
    EXPECT_FALSE(Text(".damaged"));
}

TEST_F(SaveRepairTest, OneSenselessValueIsMendedAndAllElseKept) {
    // A number out of range goes to the nearest limit where there is one: Infinity and 1e999
    // become 1e+30, a WorkerCapacity of 2147483647 becomes 1000000. Where a limit would make no
    // sense, a neutral value takes its place: an unknown BeeLevel becomes -1, an unknown EggRare
    // 99, a modifier that is zero or huge 1. World two billion is unusual but valid, and stays.
    const struct {
        std::string_view name, senseless, mended;
    } cases[] = {
        {"_honey", "NaN", "0"},
        {"_honey", "Infinity", "1e+30"},
        {"_pollen", "1e999", "1e+30"},
        {"_crystals", "-5", "0"},
        {"_world", "0", "1"},
        {"_world", "2000000000", "2000000000"},
        {"PlayerSpeed", "-3", "1"},
        {"WorkerCapacity", "2147483647", "1000000"},
        {"OpenedCellCount", "1e-40", "0"},
        {"MergeTutorialStatus", "7", "2"},
        {"BeeLevel", "9999", "-1"},
        {"Enchantment1", "12", "0"},
        {"EchantLevel2", "-4", "1"},
        {"HarvestSpeedModifier", "0", "1"},
        {"MoveSpeedModifier", "NaN", "1"},
        {"TeamSpeedModifier", "1e30", "1"},
        {"AutoGenerateHoney", "3e9", "0"},
        {"CurrentCellState", "999", "2"},
        {"Level", "2147483647", "1"},
        {"EggRare", "42", "99"},
        {"eggHealth", "Infinity", "0"},
    };
    for (const auto& [name, senseless, mended] : cases) {
        SCOPED_TRACE(fmt::format("{} : {}", name, senseless));
        // Replaces the value behind the first occurrence of the key, up to the next comma or line
        // end. The two tabs belong to the search: the outermost "Level" has just one tab before
        // it, so the key found is the Level of a cell.
        const auto with = [&, key = fmt::format("\t\t\"{}\" : ", name)](std::string_view value) {
            const std::size_t start = sound.find(key) + key.size();
            return std::string(sound).replace(start, sound.find_first_of(",\n", start) - start, value);
        };
        // The expected progress is the same save with the mended value already in place, read
        // without a start. Comparing all of it shows that nothing but the one value was changed.
        PutSave(with(mended));
        const std::string expected = ToJsonText(Saved());
        PutSave(with(senseless));
        Boot();
        EXPECT_TRUE(ToJsonText(Saved()) == expected);
        ExpectPlayable();
    }
}

TEST_F(SaveRepairTest, AFieldIsMendedWhereItCanBeAndElseGeneratedAnew) {
    // The field is kept as long as each place on the board still has its cell: spare cells and a
    // wrong order can be put right. With rows missing, or with cell 4 of row 8 claiming position
    // 5, a place is left without a cell and the field is made anew.
    const struct {
        const char* what;
        bool kept;
        Change change;
    } cases[] = {
        {"rows missing", false, [](auto& s) { s.CurrentCellsInfoList.resize(9); }},
        {"only empty rows", false, [](auto& s) { s.CurrentCellsInfoList.assign(22, {}); }},
        {"one cell in another's place", false, [](auto& s) { Record(s, 8, 4).CellPos = 5; }},
        {"a cell moved off the board", false, [](auto& s) { Record(s, 8, 4).CellRow = INT_MIN; }},
        {"a cell too many", true, [](auto& s) { s.CurrentCellsInfoList[4].push_back(Record(s, 4, 6)); }},
        {"a cell beyond the board", true, [](auto& s) { s.CurrentCellsInfoList[21].emplace_back().CellRow = 500; }},
        {"rows out of order", true, [](auto& s) { std::ranges::reverse(s.CurrentCellsInfoList); }},
        {"an unknown state", true, [](auto& s) { Record(s, 2, 6).CurrentCellState = CellState(16); }},
        {"an egg due on the way in", true,
         [](auto& s) {
             Record(s, 0, 6).EggRare = EggRare::Common;
             Record(s, 0, 6).LoopSpawn = 3;
         }},
        {"a null bee", true, [](auto& s) { s.BeesData.emplace(s.BeesData.begin()); }},
    };
    for (const auto& [what, kept, change] : cases) {
        SCOPED_TRACE(what);
        const std::string original = BootChanged(change);
        // The egg at this place stands for the old field; in a new one the cell has not been
        // discovered yet.
        EXPECT_EQ(CellAt(4, 5).CurrentCellState(), kept ? CellState::Egg : CellState::NotDiscovered);
        EXPECT_EQ(Stats().Honey(), kHoney);
        EXPECT_EQ(Stats().Crystals(), kCrystals);
        // The null bee is dropped, while the two real ones stay, whatever happens to the field.
        EXPECT_EQ(Stats().BeesData.size(), 2u);

        // Even without a save in between, the original is set aside once only.
        Boot();
        EXPECT_TRUE(Text(".damaged") == original);
        EXPECT_FALSE(Text(".damaged.2"));
        ExpectPlayable();
    }
}

TEST_F(SaveRepairTest, AWorldWithoutAWayOutGetsOne) {
    const auto allCells = [](CellState state) {
        return [state](GameplayStats& s) { ForEachCell(s, [&](CellInfo& cell) { cell.CurrentCellState = state; }); };
    };
    // Each save is well formed, value by value, but could not be finished: no cell to start from,
    // no flower to earn from, prices near the top of a float, or a crystal on the very cell where
    // the portal has to appear.
    const std::pair<const char*, Change> cases[] = {
        {"nothing to open", allCells(CellState::NotDiscovered)},
        {"no flower and no end egg", allCells(CellState::Opened)},
        {"prices that cannot be paid", [](auto& s) { ForEachCell(s, [](CellInfo& cell) { cell.health = 1e38f; }); }},
        {"a crystal on the far tip", [](auto& s) { s.CrystalCellList = {Record(s, Field::kLastRow, 6)}; }},
    };
    for (const auto& [what, change] : cases) {
        SCOPED_TRACE(what);
        BootChanged(change);
        ExpectPlayable();
        // Given after ExpectPlayable(), which sets honey to zero. From here the player just has to
        // open a way through to the portal.
        Stats().SetHoney(1e9f);
        AutoPlayer(finger).Play(15 * 60, PortalShows);
        EXPECT_TRUE(PortalShows());
    }
}

TEST_F(SaveRepairTest, TwoThousandMightyBeesAreKeptAndNothingOverflows) {
    BootChanged([](GameplayStats& stats) {
        stats._honey = stats._pollen = GameplayStats::kLargestAmount;
        stats.BeesData.assign(2000, MakeBeeData(BeeRareType::Divine));
        // The 2000 entries all point to one bee, so setting the first sets them all. Team
        // modifiers are multiplied, and 1.25 to the power of 2000 is about 1e194, far beyond a
        // float.
        stats.BeesData[0]->TeamSpeedModifier = stats.BeesData[0]->TeamConversionModifier = 1.25f;
    });
    const Vec3 hive = SceneObject::Find("Hive")->GetTransform().Position();
    const auto offThePlaza = [&](auto& bee) { return glm::distance(bee->GetTransform().Position(), hive) > 8; };
    EXPECT_EQ(std::ranges::count_if(GameMode::I().AllBeesScene, offThePlaza), 0);

    // Stays at the hive until the pollen has been handed in. Honey is already at its largest
    // amount and has to remain exactly there.
    pilot.FlyTo(*SceneObject::Find("Hive"), [] { return Stats().Pollen() < 1; });
    Pass(2);
    EXPECT_EQ(Stats().Honey(), GameplayStats::kLargestAmount);
    EXPECT_EQ(Stats().BeesData.size(), 2000u);
    // Written as "not less than" so that a position of NaN counts as lost too; a plain "greater
    // than 30" would be false for it.
    const auto lost = [](auto& bee) { return !(glm::length(bee->GetTransform().Position()) < 30); };
    EXPECT_EQ(std::ranges::count_if(GameMode::I().AllBeesScene, lost), 0);
    ExpectSaveIsSound();
}

// Walks the whole save and replaces about one number in four. Strings, true and false are told by
// their first character and left alone, so the save still parses and the nonsense reaches the
// repair. The candidates mix the extremes of an int with small numbers that may or may not be
// valid states, rarities or levels.
void ScatterNonsense(Json& json, std::mt19937& random) {
    constexpr int kNonsense[] = {INT_MIN, -2, -1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 15, 16, 100, 999, INT_MAX};
    if (json.IsArray()) {
        for (Json& item : json.Items()) ScatterNonsense(item, random);
    } else if (json.IsObject()) {
        for (auto& [name, member] : json.AllMembers()) {
            // With its places changed as well, hardly any field would be kept.
            if (name != "CellRow" && name != "CellPos") ScatterNonsense(member, random);
        }
    } else if (json.Text().find_first_of("\"tf") != 0 && random() % 4 == 0) {
        json = kNonsense[random() % std::size(kNonsense)];
    }
}

TEST_F(SaveRepairTest, RandomNonsenseCanBePlayed) {
    // The fixed seed gives the same saves in each run, so a failing round can be repeated. The
    // generator lives on across the rounds, which makes each round differ although all start from
    // the same sound save.
    std::mt19937 random(1);
    for (int round = 0; round < Rounds(10); ++round) {
        SCOPED_TRACE(round);
        Json save = Json::Parse(sound);
        ScatterNonsense(save, random);
        PutSave(save.PrettyText());
        Boot();
        ExpectPlayable();
    }
}

}  // namespace
