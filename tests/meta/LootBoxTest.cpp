/*
 * Follows loot boxes through their slots: won, started, sped up, opened, and carried over restarts
 * and config changes. Start() rebuilds the controller from saved data and the current config, so a
 * test edits config first and then calls Start() to see the effect. Time comes from utcNow, which
 * the tests move by hand, while Pass() lets the controller's tick run.
 */
#include "framework/core/Persistence.h"
#include "meta/lootboxes/LootBoxController.h"
#include "support/EngineTest.h"

namespace Tolvex {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using EState = FLootBox::EState;

class LootBoxTest : public EngineTest {
protected:
    /// As the next start of the app would.
    void Start() {
        Step();
        Restart();
        SceneObject& object = SceneObject::Create("Boxes");
        boxes = object.Add<LootBoxController>();
        boxes->GACHA = object.Add<Gacha>();
        boxes->Data = config;
        boxes->EventOnLootBoxOpenReward.Subscribe([this](auto&, int, const auto& items) { rewards = items.value(); });
        // BeginPlay comes last, once the gacha, the config and the reward listener are in place.
        boxes->BeginPlay();
    }

    void SetLayout(std::string_view slots) { FromJson(Json::Parse(slots), config.StoreSettings.Slots); }
    // Returns a copy, which does not follow later actions. The slot must exist and hold a box.
    FLootBox Box(int slot) { return *boxes->PlayerBoxes->Slots.at(slot); }

    LootBoxConfigSO config = FromJsonText<LootBoxConfigSO>(R"({
        "StoreSettings": {"Slots": [{"UID": "SUPPLY_A"}, null, null], "SimultaneousOpeningBoxesCount": 1},
        "LootBoxes": [
            {"UID": "SUPPLY_A", "OpenConditions": {"MaxAmount": 3600}, "GACHAuid": "G", "RewardAmount": 1},
            {"UID": "Wood", "OpenConditions": {"MaxAmount": 60}, "GACHAuid": "G", "RewardAmount": 3}],
        "GACHAData": {"Boxes": [{"BoxUID": "G", "RewardsList": [{"Item": {"UID": "Gold"}, "Weight": 1}]}]}})");
    Ref<LootBoxController> boxes;
    ItemList rewards;
};

TEST_F(LootBoxTest, ABoxIsWonStartedSpedUpAndOpenedAcrossARestart) {
    Start();
    ASSERT_EQ(boxes->AddBox("wOOD"), 1);
    // The first action turns a new box idle, the second starts it, and the third spends its 30
    // seconds on a speed-up.
    boxes->BoxAction(1, 0);
    EXPECT_EQ(Box(1).State, EState::IDLE);
    boxes->BoxAction(1, 0);
    utcNow += 10s;
    boxes->BoxAction(1, 30);
    const Json saved = Persistence::GetEncrypted<Json>("LootBoxesKey");
    // A speed-up moves the start label back: started at 12:00:00, less 30 seconds, is 11:59:30.
    // With the 10 seconds that passed, the amount is 40.
    EXPECT_THAT(saved.Text(),
                testing::EndsWith(R"({"UID":"Wood","OpenConditions":{"Type":"","UID":"","Amount":40,"MaxAmount":60},)"
                                  R"("GACHAuid":"G","State":3,"TimeLabel":"2025-06-15T11:59:30Z","RewardAmount":3},)"
                                  R"(null],"SimultaneousOpeningBoxesCount":1})"));

    utcNow += 19s;
    Start();
    boxes->ToggleTickCoroutine(true);
    // 40 seconds before the restart and 19 after it make 59, so time counts while the app is
    // closed.
    EXPECT_EQ(Box(1).OpenConditions.Amount, 59);
    utcNow += 1s;
    Pass(0.9f);
    // All 60 seconds are over, but the state changes on the tick, which comes between 0.9 and 1.1
    // seconds.
    EXPECT_EQ(Box(1).State, EState::OPENING);
    Pass(0.2f);
    boxes->BoxAction(1, 0);
    EXPECT_EQ(rewards.size(), 3u);
    Start();
    EXPECT_EQ(boxes->FreeSlotsAmount(), 2);
}

TEST_F(LootBoxTest, SuppliesAreReadyAtFirstIgnoreTheLimitAndStartAgain) {
    Start();
    boxes->StartOpen(boxes->AddBox("Wood"));
    boxes->StartOpen(boxes->AddBox("Wood"));
    EXPECT_EQ(boxes->AddBox("Wood"), -1);
    EXPECT_THAT(TakeErrors(), ElementsAre("Simultaneous opening boxes limit reached!", "There is no free slot!"));

    ASSERT_EQ(Box(0).State, EState::READY_TO_OPEN);
    boxes->BoxAction(0, 0);
    EXPECT_EQ(rewards.size(), 1u);
    EXPECT_EQ(Box(0).TimeLabel, DateTime::UtcNow());
    // One Wood box and the restarted supply are both opening under a limit of 1, so supplies do
    // not count towards it.
    EXPECT_EQ(boxes->OpeningBoxAmount(/*bExceptSupply=*/false), 2);
}

TEST_F(LootBoxTest, SavedSlotsFollowAChangedLayout) {
    Start();
    boxes->OpenSlot(0);
    boxes->SpeedUp(0, 100);
    boxes->AddBox("Wood");
    config.LootBoxes[0].OpenConditions.MaxAmount = 500;
    config.LootBoxes[0].RewardAmount = 7;
    SetLayout(R"([{"UID": "SUPPLY_A"}, {"UID": "SUPPLY_A"}, {"UID": "SUPPLY_A"}])");
    Start();
    // The progress of 100 comes from the save, while the maximum and the reward amount come from
    // the changed template.
    EXPECT_EQ(Box(0).OpenConditions, (Item{"", "", 100, 500}));
    EXPECT_EQ(Box(0).RewardAmount, 7);
    // A box that the player won keeps its slot against the new layout. The supply added to the
    // empty slot 2 starts out opening, not ready like the one on the first start.
    EXPECT_EQ(Box(1).UID, "Wood");
    EXPECT_EQ(Box(2).State, EState::OPENING);

    SetLayout(R"([null, {}, {"UID": "Wood"}])");
    Start();
    // Slot 0 loses its supply, slot 1 still keeps the won box, and slot 2 swaps its supply for the
    // layout's Wood.
    EXPECT_FALSE(boxes->GetMyBox(0));
    EXPECT_EQ(Box(1).State, EState::NEW);
    EXPECT_EQ(Box(2).UID, "Wood");
}

TEST_F(LootBoxTest, AMissingSupplyTemplateCostsThePlayerNothing) {
    SetLayout(R"([{"UID": "SUPPLY_GONE"}, null])");
    Start();
    EXPECT_EQ(boxes->FreeSlotsAmount(), 2);
    boxes->AddBox("Wood");
    boxes->AddBox("Wood");
    Start();
    // Both won boxes survive the restart, although the layout's supply cannot be found.
    EXPECT_EQ(boxes->FreeSlotIndex(), -1);
}

TEST_F(LootBoxTest, EmptyAndUnknownSlotsAreHarmless) {
    Start();
    for (const int slot : {1, -1, 3}) {
        boxes->BoxAction(slot, 1);
        boxes->SetIdle(slot);
        boxes->StartOpen(slot);
        boxes->SpeedUp(slot, 1);
        boxes->OpenSlot(slot);
        boxes->RemoveBoxFromSlot(slot);
        // Slot 1 is valid but empty, and one of the six calls complains. Slots -1 and 3 lie
        // outside the layout, where one call reports twice.
        EXPECT_EQ(TakeErrors().size(), slot == 1 ? 1u : 7u);
    }
    EXPECT_EQ(boxes->AddBox("Iron"), -1);
    EXPECT_THAT(TakeErrors(), ElementsAre("Unable to find loot box by UID: Iron"));
    EXPECT_EQ(boxes->FreeSlotsAmount(), 2);
}

TEST_F(LootBoxTest, TheTickRunsOnceAndCanStartAgainAfterADeactivation) {
    Start();
    boxes->ToggleTickCoroutine(true);
    boxes->GetObject().SetActive(false);
    boxes->GetObject().SetActive(true);
    // Deactivation ends the running tick, so the first true starts it without an error. The second
    // true and the second false are the two that complain.
    for (const bool on : {true, true, false, false}) boxes->ToggleTickCoroutine(on);
    EXPECT_THAT(TakeErrors(), ElementsAre("Tick Coroutine is already running!",
                                          "Unable to stop coroutine: Tick Coroutine is not running!"));
}

}  // namespace
}  // namespace Tolvex
