/*
 * Carries eggs from the rarity roll to hatching and, for some, their return. A spawned egg gets a
 * rarity, a skin and a price in honey, held as egg health. Contact spends honey until that reaches
 * 0, and a contact that finds it at 0 opens the egg; a bee without honey is shown an advertisement
 * button, which leads to the same opening. Opening clears the cell before it hatches a bee or pays
 * a surprise, and LoopSpawn counts the returns still owed.
 */
#include "world/field/Cell.h"

#include <fmt/format.h>

#include "framework/core/Locale.h"
#include "platform/core/Random.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/Label.h"
#include "progression/screens/SingletoneScreenMessage.h"
#include "services/ads/AdsManager.h"
#include "services/ads/PlacementType.h"
#include "services/analytics/AnalyticsManager.h"
#include "world/audio/SoundManager.h"
#include "world/field/EggSkins.h"
#include "world/field/Field.h"
#include "world/labels/PopUpBillBoard.h"
#include "world/level/GameMode.h"
#include "world/state/SingletoneBalanceSheet.h"
#include "world/state/SingletoneMain.h"

namespace {

// In game seconds.
constexpr float kRespawnWait = 60;
// Further contact restarts this wait, so the button goes 0.3 seconds after the last contact.
constexpr float kSuggestionLingers = 0.3f;

/// The end egg's price, as a share of what its cell cost.
constexpr float kEndEggFactor = 1.1f;
// A surprise is a bee below the first roll from 0 to 100, pollen below the second, and honey otherwise.
constexpr float kSurpriseBeeBelow = 5, kSurprisePollenBelow = 70;

// Relies on the enum's order: the capped rarities have to stand together from Legends to
// Enchanted.
bool IsCapped(EggRare rarity) { return rarity >= EggRare::Legends && rarity <= EggRare::Enchanted; }

/// How many eggs of the capped rarities the roll may give in a world.
int CapIn(int world) { return world == 1 ? 3 : world == 2 ? 2 : 1; }

// Picks the first rarity whose running sum exceeds the roll. With chances starting 50, 30, a roll
// of 60 passes the first sum, 50, and stops at the second, 80; a roll of exactly 50 also goes to
// the second. The list needs kRarityCount entries, and if their sum does not exceed the roll, the
// result is Surprize.
EggRare RarityForRoll(const std::vector<float>& chances, float roll) {
    float sum = 0;
    for (int i = 0; i < kRarityCount; ++i) {
        if ((sum += chances[i]) > roll) return static_cast<EggRare>(RarityAt(i));
    }
    return EggRare::Surprize;
}

EggRare RollRarity(const std::vector<float>& chances, GameplayStats& stats) {
    // With this many refusals in a row, the chances leave no room for anything but capped rarities.
    constexpr int kMostRolls = 1000;
    for (int i = 0; i < kMostRolls; ++i) {
        const float roll = 100 * Random::Value();
        const EggRare rarity = RarityForRoll(chances, roll);
        if (!IsCapped(rarity)) return rarity;
        // The allowance is used up when the egg is rolled, not when it hatches. Once it is spent,
        // a capped result is rolled again, which shares its chance among the other rarities in
        // proportion.
        if (stats.EggForSavingSpawned < CapIn(stats.World())) {
            ++stats.EggForSavingSpawned;
            return rarity;
        }
    }
    return EggRare::Common;
}

}  // namespace

void Cell::SpawnEgg() {
    currentSpawnedEgg = Egg.Instantiate(&GetObject());
    Reveal(*currentSpawnedEgg);
}

void Cell::DestroyEgg() {
    // The member is emptied before the object is destroyed, so it does not refer to an egg that is
    // going. The advertisement button is part of that egg, so the reference kept to it is dropped
    // as well.
    if (currentSpawnedEgg) std::exchange(currentSpawnedEgg, nullptr)->Destroy();
    eggSuggestToWatchAd = nullptr;
}

void Cell::SettupEgg() {
    // A new egg rolls its rarity and gets its skin at once; one with a rarity on record keeps it
    // and gets its skin at the end of the frame. Either way EggRareType is set before the price is
    // worked out from it.
    if (CurrentCellInfo.EggRare == EggRare::NotSetted) {
        PickEggRareType();
    } else {
        EggRareType = CurrentCellInfo.EggRare;
        Run(InitEggSkinAfter(EndOfFrame()));
    }
    SetEggHealth(BalanceEggHealth());
    // A loaded egg keeps its saved health through SetEggHealth while SkipInitValues is set. An egg
    // of fixed price takes the balance price all the same, so it is written past that flag.
    if (SingletoneBalanceSheet::IsFixedPriceEgg(CurrentCellInfo.Level, EggRareType, SingletoneMain::Stats().World())) {
        SetEggHealthCustom(BalanceEggHealth());
    }
}

void Cell::SettupEndEgg() {
    // A cell price of 1000 gives an end egg of 1100.
    SetEggHealth(SingletoneBalanceSheet::I().GetHealthForCell(CurrentCellInfo.Level) * kEndEggFactor);
    EggRareType = EggRare::EndEgg;
    Run(InitEggSkinAfter(EndOfFrame()));
}

void Cell::SettupSpecificEgg(EggRare eggRare) {
    PlaceSpecificEgg(eggRare);
    CurrentCellInfo.LoopSpawn = kEggReturns;
}

void Cell::SettupSpecificEgg(EggRare eggRare, BeeRareType beeRareType) {
    PlaceSpecificEgg(eggRare);
    sureOpenThisBee = beeRareType;
}

void Cell::PlaceSpecificEgg(EggRare eggRare) {
    // Empty clears the cell, and the state is then written directly. Entering Egg in the usual way
    // would run SettupEgg, which works from the rarity on record and could roll one.
    SetCurrentCellState(CellState::Empty);
    SpawnEgg();
    CurrentCellInfo.CurrentCellState = CellState::Egg;
    CurrentCellInfo.EggRare = EggRareType = eggRare;
    InitEggSkin();
    SetEggHealth(BalanceEggHealth());
}

void Cell::PickEggRareType() {
    GameplayStats& stats = SingletoneMain::Stats();
    DebugChances = SingletoneBalanceSheet::I().GetListOfChanses(stats.World());
    CurrentCellInfo.EggRare = EggRareType = RollRarity(DebugChances, stats);
    InitEggSkin();
}

void Cell::InitEggSkin() {
    // The delayed calls can arrive after the egg has been destroyed, so finding none is normal.
    if (!currentSpawnedEgg) return;
    if (auto* skins = currentSpawnedEgg->GetInChildren<EggSkins>(Inactive::Include)) skins->Init(*this);
}

Routine Cell::InitEggSkinAfter(Wait wait) {
    co_await std::move(wait);
    InitEggSkin();
}

float Cell::BalanceEggHealth() const {
    const int world = SingletoneMain::Stats().World();
    return SingletoneBalanceSheet::I().GetHealthForEgg(CurrentCellInfo.Level, EggRareType, world);
}

void Cell::SetEggHealth(float value) {
    // While SkipInitValues is set, the argument is ignored and the present health is written
    // again, which still refreshes the label and the maximum.
    SetEggHealthCustom(SkipInitValues ? eggHealth : value);
    MaxEggHealth = std::max(MaxEggHealth, eggHealth);
    if (CurrentCellState() != CellState::EndEgg) return;
    healthText->SetText("");
    EndEggHealthText->SetText("<sprite=1>" + GameMode::ConventToProperString(eggHealth)).SetColor(kYellow);
}

void Cell::SetEggHealthCustom(float value) {
    // A remainder below 1 counts as paid: 0.7 becomes 0 and the egg can open, while 1.4 stays.
    eggHealth = value < 1 ? 0 : value;
    if (eggHealth == 0) WhitenLabels();
    healthText->SetText(PriceText(eggHealth));
}

void Cell::EggInteracted(BeeStats& bee) {
    // Tested before the honey, so that an egg already paid for opens even when its price took the
    // last of it.
    if (eggHealth <= 0) return EggOpenBehavior(/*withAd=*/false);
    if (SingletoneMain::Stats().Honey() <= 0) return EggSuggestToWatchAd();
    EndAdSuggestion();
    SpendHoney(bee, eggHealth, MaxEggHealth, &Cell::SetEggHealth);
}

void Cell::EndEggInteracted(BeeStats& bee) {
    if (eggHealth <= 0) {
        PlayOpening();
        SetCurrentCellState(CellState::EndEggOpened);
    } else if (SingletoneMain::Stats().Honey() > 0) {
        SpendHoney(bee, eggHealth, MaxEggHealth, &Cell::SetEggHealth);
    }
}

void Cell::PlayOpening() {
    if (SoundManager::Exist()) SoundManager::I().PlaySound(SoundsEnum::OpenEgg, GetObject());
    EggOpenEffect->Play();
}

void Cell::SendPrizeCell() const {
    const bool realEgg =
        CurrentCellState() == CellState::Egg && EggRareType != EggRare::NotSetted && EggRareType != EggRare::EndEgg;
    CorvalinAnalytics::AnalyticsManager::PrizeCell(realEgg ? EggRareType : EggRare::Empty);
}

void Cell::EggOpenBehavior(bool /*withAd*/) {
    // Has to come before the change of state: SendPrizeCell reports the rarity only while the cell
    // is still an Egg, and Empty otherwise.
    SendPrizeCell();
    EndAdSuggestion();
    PlayOpening();

    // The egg is gone before its bee hatches: hatching may save, and the save must not hold both.
    if (CurrentCellInfo.LoopSpawn > 0) SpawnEggAgain(EggRareType);
    SetCurrentCellState(CellState::Opened);

    if (EggRareType == EggRare::Surprize) return GiveSurprise();
    // EggRareType outlives the egg object, so it can still choose the bee here. The cast needs
    // both enums to use the same number for the same kind.
    const EggRare hatched = sureOpenThisBee == BeeRareType::none ? EggRareType : static_cast<EggRare>(sureOpenThisBee);
    GameMode::I().AddBeeBotFromEgg(hatched, GetTransform().Position(), CurrentCellInfo);
}

void Cell::GiveSurprise() {
    // One roll serves both tests, so the shares are 5 per cent for a bee, 65 for pollen and 30 for
    // honey: 3 gives a bee, 40 pollen and 85 honey.
    const float roll = 100 * Random::Value();
    if (roll < kSurpriseBeeBelow) {
        return GameMode::I().AddBeeBotFromEgg(EggRare::Common, GetTransform().Position(), CurrentCellInfo);
    }

    GameplayStats& stats = SingletoneMain::Stats();
    const float reward = SingletoneBalanceSheet::I().GetSurptizeReward(CurrentCellInfo.Level, stats.World());
    const bool isPollen = roll < kSurprisePollenBelow;
    SingletoneScreenMessage::I().ShowMessage(Tolvex::Locale::GetText("SID_YOU_GOT") +
                                                 GameMode::ConventToProperString(reward) +
                                                 (isPollen ? " <sprite=0>" : " <sprite=1>"),
                                             /*doNotWrapping=*/true);
    isPollen ? stats.SetPollen(stats.Pollen() + reward) : stats.SetHoney(stats.Honey() + reward);
}

void Cell::SpawnEggAgain(EggRare /*rareType*/) {
    Log::Info(fmt::format("SPAWN AGAIN {}", CurrentCellInfo.LoopSpawn));
    if (CurrentCellInfo.LoopSpawn > 0) Run(RespawnEgg());
}

Routine Cell::RespawnEgg() {
    // The count is not lowered until the egg is back, so a record saved during this wait still
    // owes it, and Init can bring it back after a load.
    co_await Seconds(kRespawnWait);
    if (CurrentCellInfo.EggRare >= EggRare::Epic) {
        CurrentCellInfo.LoopSpawn = 0;
    } else {
        BringEggBack();
    }
}

void Cell::BringEggBack() {
    // Each return uses up one: an egg placed with a count of 2 can be opened three times in all.
    --CurrentCellInfo.LoopSpawn;
    SetCurrentCellState(CellState::Egg);
    const CellInfo* designed = Field::Instance->DesignedRecordFor(CurrentCellInfo);
    if (designed && !IsOfferState(designed->CurrentCellState) && designed->eggHealth > 0) {
        // A positive health in the designed record replaces the balance price that entering Egg
        // has just set.
        SetEggHealth(designed->eggHealth);
    }
}

void Cell::NextLevel() { GameMode::I().GameEnd(); }

void Cell::EggSuggestToWatchAd() {
    EggSuggestToWatchAdCt.Stop();
    EggSuggestToWatchAdCt = Run(SuggestAd());
}

Routine Cell::SuggestAd() {
    if (!currentSpawnedEgg) co_return;
    if (!eggSuggestToWatchAd) {
        // Looked up once for each egg and then kept, as contact asks for it again and again.
        eggSuggestToWatchAd = currentSpawnedEgg->GetInChildren<PopUpBillBoard>(Inactive::Include)->GetObject();
    }
    healthText->GetObject().SetActive(false);
    // Popping a button that is already shown would drop it back to scale 0 whenever its last pop
    // had ended.
    if (!eggSuggestToWatchAd->Active()) Reveal(*eggSuggestToWatchAd);
    co_await Seconds(kSuggestionLingers);
    // EndAdSuggestion would not do here, because it stops the very routine that is running.
    EggSuggestClose();
}

void Cell::EggSuggestClose() {
    if (!healthText->GetObject().Active()) Reveal(healthText->GetObject());
    if (eggSuggestToWatchAd) eggSuggestToWatchAd->SetActive(false);
}

void Cell::EndAdSuggestion() {
    EggSuggestClose();
    EggSuggestToWatchAdCt.Stop();
}

void Cell::EggWatchAdPressed() {
    using Brevant::AdsManager;
    EndAdSuggestion();
    const auto result =
        AdsManager::ShowRewarded(GetObject(), {*this, &Cell::OnAdFinished}, PlacementName(PlacementType::open_egg));
    // Covers an advertisement that could not be started; how a started one ended is reported to
    // OnAdFinished.
    if (result != AdsManager::EResultCode::OK) SingletoneScreenMessage::I().ShowMessage_AdNotReady();
}

void Cell::OnAdFinished(bool bSuccess) {
    if (bSuccess) EggWatchAdAllowed();
}

void Cell::EggWatchAdAllowed() {
    // The last of the honey may have opened the egg in the very frame of the press.
    if (CurrentCellState() != CellState::Egg) return;
    SetHealth(0);
    OnCellOpened.Raise();
    EggOpenBehavior(/*withAd=*/true);
    GameMode::ResumeGame();
}
