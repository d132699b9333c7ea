/*
 * Holds a bee's record, load and speed, and drives its frame: choose a target, unload at a base,
 * then work on the target. Speed is kept as a base value, and the multipliers are applied afresh
 * when the game values or the record change. Honey generation follows the record through a
 * subscription that moves along with it.
 */
#include "world/bees/BeeStats.h"

#include <array>

#include "platform/core/Time.h"
#include "platform/navigation/NavAgent.h"
#include "progression/modify/SingleToneBeeModify.h"
#include "world/bees/AgentMover.h"
#include "world/bees/BeeBase.h"
#include "world/bees/BeeVisual.h"
#include "world/level/GameMode.h"
#include "world/state/SingletoneBalanceSheet.h"
#include "world/state/SingletoneMain.h"

namespace {

struct Ability {
    float speed;
    int maxFlowers;
};

/// By `RarityIndex`.
constexpr std::array<Ability, kRarityCount> kAbilities{
    {{0.6f, 1}, {0.8f, 1}, {1.4f, 2}, {2.0f, 3}, {2.4f, 3}, {2.9f, 4}, {3.4f, 4}, {3.8f, 5}}};
constexpr Ability kSuperBeeAbility{8, 8};

// The default speed of 2 becomes 4.2 for the player's bee, before the upgrade multiplier.
constexpr float kPlayerSpeedFactor = 2.1f;
/// Below this time scale the game counts as paused.
constexpr float kPausedScale = 0.01f;
constexpr float honeyGeneratingCooldown = 60;

}  // namespace

// Nothing is random here: the egg's number is read as a rarity, and a number that is no rarity
// gives `Common`.
BeeRareType BeeStats::RollBeType(EggRare eggRare) {
    const auto rarity = static_cast<BeeRareType>(eggRare);
    return IsRarity(rarity) ? rarity : BeeRareType::Common;
}

void BeeStats::OnStart() {
    if (IsBot() && !previewEnchantBee) SetBeeLevel();
    GameMode::I().OnUpdateValues.Subscribe(*this, &BeeStats::UpdateEnchantModifiers);
    FollowRecord();
}

void BeeStats::OnUpdate() {
    if (std::abs(Time::Scale()) < kPausedScale || !BeeData) return;
    SelectFlowerOrEgg();
    // Runs second on purpose of order: a cell found here replaces the flower or egg chosen just
    // before.
    SelectCell();
    CollisionWithBase();
    CheckAndClearCell();
    CheckEggsNearby();
}

void BeeStats::SetBeeLevel() {
    if (!BeeData) return Log::Info(GetObject().Name());
    if (SuperBee) BeeData->BeeLevel = BeeRareType::Enchanted;
    if (IsRarity(BeeData->BeeLevel)) {
        const Ability ability = SuperBee ? kSuperBeeAbility : kAbilities[RarityIndex(BeeData->BeeLevel)];
        MaxFlowers = ability.maxFlowers;
        SetSpeed(ability.speed);
    }
    if (SuperBee) return;
    if (BeeVisual* visual = GetObject().GetInChildren<BeeVisual>()) visual->Init(*this);
}

// Looked up on first use and then cached; while there is no mover, each call looks again.
AgentMover* BeeStats::Mover() const {
    if (!mover) mover = GetObject().Get<AgentMover>();
    return mover.Get();
}

bool BeeStats::IsBot() const { return !Mover() || Mover()->Bot; }

bool BeeStats::IsFull() const {
    // A fractional bonus rounds up: with `MaxFlowers` 3 and `CapacityAdd` 0.5, a bee with 3
    // flowers is not full, and with 4 it is.
    return static_cast<float>(currentFlowers) >= static_cast<float>(MaxFlowers) + BeeData->CapacityAdd;
}

float BeeStats::CurrentPollen() const { return IsBot() ? currentPollen : SingletoneMain::Stats().Pollen(); }

void BeeStats::SetCurrentPollen(float value) {
    if (IsBot()) {
        currentPollen = value;
    } else {
        SingletoneMain::Stats().SetPollen(value);
    }
}

void BeeStats::SetSpeed(float value) {
    // Stores the bare value even when there is no agent yet. The multipliers go only into the
    // agent's speed, so setting the same value again does not compound them.
    speed = value;
    if (!Mover() || !Mover()->agent || !BeeData) return;
    const SingletoneMain& main = SingletoneMain::I();
    SingletoneBalanceSheet& balance = SingletoneBalanceSheet::I();
    Mover()->agent->speed =
        IsBot()
            ? speed * balance.GetMultiplayerUpdateForWorkerSpeed(main.CurrentStats.WorkerSpeed) *
                  BeeData->MoveSpeedModifier * main.TeamBeeDataParameters.TeamSpeedModifier
            : speed * balance.GetMultiplayerUpdateForPlayerSpeed(main.CurrentStats.PlayerSpeed) * kPlayerSpeedFactor;
}

void BeeStats::AddPolen(float amount) {
    SetCurrentPollen(CurrentPollen() + amount * BeeData->ExctractionPollarModifier);
}

void BeeStats::AddCrystal(float amount) {
    GameplayStats& stats = SingletoneMain::Stats();
    stats.SetCrystals(stats.Crystals() + amount);
}

void BeeStats::Dissapear() {
    // The load is paid as it is, without the worker multipliers that `Unload` applies for a bot.
    GameMode::I().BeeBeeBase->ConventPollenToHoney(CurrentPollen());
    // The same bee comes back with the next offer, and must not bring this load a second time.
    SetCurrentPollen(0);
    currentFlowers = 0;
}

void BeeStats::ReplaceRecord(BeeDataPtr record) {
    // The new record must be in place before the event, because listeners such as the aura viewer
    // read it from the bee.
    BeeData = std::move(record);
    EnchantEvent();
    UpdateEnchantModifiers();
    FollowRecord();
}

void BeeStats::DebugApplyCustomEnchatments() {
    const BeeDataPtr record = SingleToneBeeModify::I().AcceptNewModifiers(*BeeData);
    // Comes before `ReplaceRecord`, while `BeeData` still names the old record that is to be
    // exchanged.
    SingletoneMain::I().ChangeBeeStats(BeeData, record);
    ReplaceRecord(record);
    GameMode::I().OnUpdateValues.Raise();
}

void BeeStats::FollowRecord() {
    // The record on show belongs to a bee of the roster, which makes its honey already.
    if (previewEnchantBee) return;
    // Leaves the old record first; otherwise its event would go on restarting this bee's
    // generation.
    if (followedRecord) followedRecord->OnStartHoneyGeneration.Unsubscribe(*this);
    followedRecord = BeeData;
    if (followedRecord) followedRecord->OnStartHoneyGeneration.Subscribe(*this, &BeeStats::UpdateAutoGenerating);
    UpdateAutoGenerating();
}

void BeeStats::UpdateAutoGenerating() {
    // Stopping first keeps a single routine per bee, however often the record raises its event.
    honeyGenerating.Stop();
    if (BeeData && BeeData->AutoGenerateHoney > 0) honeyGenerating = Run(GeneratingHoney());
}

Routine BeeStats::GeneratingHoney() {
    // Fixed for the life of the routine, so a changed record takes effect only through
    // `UpdateAutoGenerating`. The fraction is cut off: 2.7 looks up level 2.
    const float amount = SingletoneBalanceSheet::I().GetHealthForCell(static_cast<int>(BeeData->AutoGenerateHoney));
    while (true) {
        SingletoneMain::Stats().SetHoney(SingletoneMain::Stats().Honey() + amount);
        co_await Seconds(honeyGeneratingCooldown);
    }
}
