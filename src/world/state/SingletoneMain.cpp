/*
 * Keeps the bee roster and what is derived from it in step: the order, the team multipliers, the
 * undo records and the triggers of two tutorials. AddNewBee, ChangeBeeStats and RestoreFromCache
 * edit CurrentStats.BeesData, call ScrambleBee to sort and recompute, and then raise BeeChanged,
 * so listeners see finished values. The undo map is keyed by DataId and doubles as the register of
 * used ids, which is why a bee gets an entry there, even an empty one, when it joins. Bulk loads
 * follow another path: they fill the roster first and then call InitializeEnchantmentCache.
 */
#include "world/state/SingletoneMain.h"

#include <fmt/format.h>

#include "framework/core/Locale.h"
#include "platform/scene/Engine.h"
#include "platform/sdk/Analytics.h"
#include "platform/sdk/SdkProviders.h"
#include "platform/storage/Preferences.h"
#include "progression/modify/CrystalPrice.h"
#include "progression/modify/Extensions.h"
#include "progression/screens/SingletoneScreenMessage.h"
#include "progression/tutorials/EnchantTutorial.h"
#include "progression/tutorials/MergeTutorial.h"
#include "services/ads/AdsManager.h"
#include "world/bees/BeeBase.h"
#include "world/bees/BeeStats.h"
#include "world/field/Cell.h"
#include "world/level/GameMode.h"
#include "world/state/SingletoneSave.h"

namespace {

constexpr int kTargetFrameRate = 120;
constexpr float kGreetingSeconds = 7;
constexpr float kChestFactor = 1.5f;
/// The product over a very long roster would otherwise be infinite.
constexpr float kLargestTeamFactor = 1e6f;

// The install event depends on the stored flag reading zero, while the session event goes out on
// each call.
void ReportSession() {
    if (Preferences::GetInt("first_start") == 0) {
        Preferences::SetInt("first_start", 1);
        Sdks::GetAttribution().SendEvent("installs");
    }
    Sdks::GetAttribution().SendEvent("Sessions");
}

}  // namespace

void SingletoneMain::Init() {
    Engine::Current().SetKeepsScreenAwake(false);
    Instance = this;
    Engine::Current().SetTargetFrameRate(kTargetFrameRate);
    ReportSession();
    // World numbers start at 1, so a zero or negative value is raised to 1 and a higher one is
    // kept.
    CurrentStats.SetWorld(std::max(CurrentStats.World(), 1));
    InitializeEnchantmentCache(CurrentStats.BeesData);
}

void SingletoneMain::OnStart() {
    SingletoneScreenMessage::I().ShowMessage(Tolvex::Locale::GetText("SID_SWIPE_TO_CONTROL"), kWhite,
                                             /*doNotWrapping=*/false, kGreetingSeconds, SoundsEnum::empty);
}

// The same record cannot join twice: a repeat is logged and changes nothing. The id is settled
// before the record is pushed, because the undo map is keyed by it. An id from the caller is used
// as given, without the suffix search.
void SingletoneMain::AddNewBee(const BeeDataPtr& bee, std::string BeeID) {
    if (std::ranges::count(CurrentStats.BeesData, bee) > 0) return Log::Error("Something went wrong");
    bee->DataId = BeeID.empty() ? UnusedBeeId(Extensions::GetBeeBotName()) : std::move(BeeID);

    CurrentStats.BeesData.push_back(bee);
    ScrambleBee();
    BeeChanged.Raise();
    CheckForThreeCommonBees();
    // The new bee starts with an empty undo list. If the id is known already, try_emplace leaves
    // the existing list as it was.
    if (!beeCacheForReturnEnchantment.try_emplace(bee->DataId).second) Log::Error("Already has the key " + bee->DataId);
    CheckBeeLevel();
}

std::string SingletoneMain::UnusedBeeId(const std::string& wanted) const {
    // The cache also remembers the bees that were merged away, whose undo records a newcomer must not inherit.
    std::string id = wanted;
    // Suffixes start at 2: with "Bob" and "Bob#2" taken, the answer is "Bob#3". The id is not
    // reserved here, so it stays free until an entry is added to the map.
    for (int suffix = 2; beeCacheForReturnEnchantment.contains(id); ++suffix) id = fmt::format("{}#{}", wanted, suffix);
    return id;
}

// Runs after each addition but acts once, since the status leaves NotActivated for good here. The
// status is set before the save, so that a restart does not begin the tutorial again.
void SingletoneMain::CheckForThreeCommonBees() {
    if (CurrentStats.MergeTutorialStatus != TutorialStatus::NotActivated) return;
    if (std::ranges::count(CurrentStats.BeesData, BeeRareType::Common, &BeeData::BeeLevel) < kBeesInAMerge) return;
    CurrentStats.MergeTutorialStatus = TutorialStatus::Activated;
    GameMode::I().MergeTutorial->StartMergeTutorial();
    SingletoneSave::I().Save(true);
}

void SingletoneMain::CheckBeeLevel() {
    if (CurrentStats.EnchantTutorialStatus != TutorialStatus::NotActivated) return;
    // The comparison is strict: a bee of level Rare does not start the tutorial, one of the next
    // level does.
    const auto canBeEnchanted = [](const BeeDataPtr& bee) { return bee->BeeLevel > BeeRareType::Rare; };
    if (std::ranges::none_of(CurrentStats.BeesData, canBeEnchanted)) return;
    Log::Info("found rare bee. should start tutor");
    CurrentStats.EnchantTutorialStatus = TutorialStatus::Activated;
    GameMode::I().EnchantTutorial->StartEnchantTutorial();
    SingletoneSave::I().Save(true);
}

bool SingletoneMain::HasThisBee(std::string_view beeId) const {
    return std::ranges::count(CurrentStats.BeesData, beeId, &BeeData::DataId) > 0;
}

// The bee is passed by value because std::erase compares against it while it shifts the elements;
// a reference into the roster could change midway. Without a matching scene bee the roster stays
// as it is, yet BeeChanged is still raised.
void SingletoneMain::DestroyBee(BeeDataPtr bee) {
    if (BeeStats* sceneBee = GameMode::I().FindSceneBee(bee)) {
        std::erase(CurrentStats.BeesData, bee);
        // The scene list drops its pointer before the object is destroyed, so that it never holds
        // a bee on its way out.
        std::erase(GameMode::I().AllBeesScene, sceneBee);
        sceneBee->GetObject().Destroy();
    }
    BeeChanged.Raise();
}

// OldData is a copy of the pointer for a reason: a reference to the roster's own element would
// turn into newData during the replacement, and both the id and the undo record would be lost.
void SingletoneMain::ChangeBeeStats(BeeDataPtr OldData, const BeeDataPtr& newData) {
    std::ranges::replace(CurrentStats.BeesData, OldData, newData);
    // The id passes to the new record, so the undo list stays reachable through every later
    // change.
    newData->DataId = OldData->DataId;
    // A plain bee that gets enchantment X leaves no record. Changing X to Y stores the X record,
    // so one undo brings X back and a second finds nothing.
    if (OldData->HasEnchantment()) beeCacheForReturnEnchantment[OldData->DataId].push_back(OldData);
    ScrambleBee();
    BeeChanged.Raise();
}

bool SingletoneMain::IsCacheContainingEnchantmentForBee(const std::string& beeId) const {
    Log::Info("beeId: " + beeId);
    // Uses find, since operator[] would add an entry and make UnusedBeeId treat the id as taken. A
    // known bee with an empty list answers false, just like an unknown id.
    const auto found = beeCacheForReturnEnchantment.find(beeId);
    if (found != beeCacheForReturnEnchantment.end()) return !found->second.empty();
    Log::Info("BEE ID IS EMPTY");
    return false;
}

BeeDataPtr SingletoneMain::RestoreFromCache(std::string beeId) {
    // The roster is searched before operator[] is used on the map, so an unknown id returns null
    // without leaving an entry behind.
    const auto slot = std::ranges::find(CurrentStats.BeesData, beeId, &BeeData::DataId);
    if (slot == CurrentStats.BeesData.end()) return nullptr;
    std::vector<BeeDataPtr>& earlier = beeCacheForReturnEnchantment[beeId];
    if (earlier.empty()) return nullptr;

    // The pointer is copied out before the sort, after which slot may refer to another bee.
    BeeDataPtr restored = *slot = earlier.back();
    earlier.pop_back();
    ScrambleBee();
    BeeChanged.Raise();
    return restored;
}

void SingletoneMain::InitializeEnchantmentCache(const std::vector<BeeDataPtr>& beeDatas) {
    beeCacheForReturnEnchantment.clear();
    for (std::size_t i = 0; i < beeDatas.size(); ++i) {
        // Ids follow the position in the list: three bees become beeBotStart0 to beeBotStart2. Ids
        // from before this call are no longer valid.
        beeDatas[i]->DataId = fmt::format("beeBotStart{}", i);
        beeCacheForReturnEnchantment.try_emplace(beeDatas[i]->DataId);
    }
}

// Highest level first, and bees of equal level keep their relative order. The multipliers are
// computed before UpdateValues raises its event, so that listeners read the new ones.
void SingletoneMain::ScrambleBee() {
    std::ranges::stable_sort(CurrentStats.BeesData, std::greater(), &BeeData::BeeLevel);
    UpdateTeamMultipliers();
    UpdateValues();
}

void SingletoneMain::UpdateTeamMultipliers() {
    // A factor below 1 counts as 1, so no bee can weaken the team: 1.5, 0.5 and 2 give 3. The cap
    // applies at each step, not just at the end.
    const auto raise = [](float& team, float own) { team = std::min(team * std::max(own, 1.0f), kLargestTeamFactor); };
    TeamBeeDataParameters = {};
    for (const BeeDataPtr& bee : CurrentStats.BeesData) {
        raise(TeamBeeDataParameters.TeamSpeedModifier, bee->TeamSpeedModifier);
        raise(TeamBeeDataParameters.TeamConversionHoneyModifier, bee->TeamConversionModifier);
    }
}

// The old list holds rarities alone, so each becomes a fresh record. Clearing it keeps a second
// call from adding the same bees again. Sorting and ids are left to later steps.
void SingletoneMain::ConventOldSavesBee() {
    for (BeeRareType rarity : CurrentStats.Bees) CurrentStats.BeesData.push_back(MakeBeeData(rarity));
    CurrentStats.Bees.clear();
}

// The cost sum is divided by the root of the cell count: a sum of 400 over 16 cells gives 400 * 4
// / 16 * 1.5 = 150. With no opened cells the answer is 0, which avoids a division by zero.
float SingletoneMain::ReturnChestCost() const {
    const float cells = CurrentStats.OpenedCellCount;
    return cells > 0 ? CurrentStats.SumCostCounter * std::sqrt(cells) / cells * kChestFactor : 0;
}

void SingletoneMain::UpdateValues() { GameMode::I().OnUpdateValues.Raise(); }

void SingletoneMain::LoadWorld(int /*world*/) {
    // These are static values that a scene load does not reset, so they are put back by hand
    // before the level starts again.
    Cell::SpawnGolden = false;
    BeeBase::ConventHoneyMultiplayer = 1;
    if (Brevant::AdsManager::Exist()) Brevant::AdsManager::Instance().bShowAdOnNextWorld = true;
    Engine::Current().LoadScene(kLevelScene);
}

// An index outside the list makes at() throw.
void SingletoneMain::TestDestroy(int id) { DestroyBee(GameMode::I().AllBeesScene.at(id)->BeeData); }
