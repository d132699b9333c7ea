#include "playtest/AutoPlayer.h"

#include <fmt/format.h>

#include "playtest/Finger.h"
#include "progression/modify/CrystalPrice.h"
#include "progression/tutorials/MergeTutorial.h"
#include "world/bees/BeeBase.h"
#include "world/level/GameMode.h"
#include "world/state/SingletoneMain.h"

namespace {

/// Long enough for any panel to have slid in.
constexpr float kSlideSeconds = 0.7f;

/// The rarity that is worth merging now. Three bees work harder than the one that they make, so beyond the tutorial
/// that is only what brings more into the next world: Rare bees, and better ones for which there is no place.
std::optional<BeeRareType> NextMerge() {
    using enum BeeRareType;
    const GameplayStats& stats = SingletoneMain::Stats();
    const auto hasThree = [&](BeeRareType rarity) {
        return std::ranges::count(stats.BeesData, rarity, &BeeData::BeeLevel) >= kBeesInAMerge;
    };
    if (stats.MergeTutorialStatus == TutorialStatus::Activated && hasThree(Common)) return Common;

    const bool crowded = std::ranges::count_if(stats.BeesData, [](const BeeDataPtr& bee) {
                             return bee->BeeLevel >= Epic;
                         }) >= GameMode::kCarriedPlaces;
    for (BeeRareType rarity = crowded ? Epic : Rare; HasNextRarity(rarity); rarity = NextRarity(rarity)) {
        if (hasThree(rarity) && CrystalPrice(rarity) <= stats.Crystals()) return rarity;
        if (!crowded) break;
    }
    return std::nullopt;
}

}  // namespace

bool AutoPlayer::VisitMergeBuilding() {
    // From further out in the field, the visit waits for the next flight home.
    constexpr float kNearHome = 8;
    const SceneObject& building = *GameMode::I().MergeTutorial->MergeBuilding;
    const float distance = glm::distance(Pilot::BeePosition(), building.GetTransform().Position());
    if (!building.Active() || distance > kNearHome || !NextMerge()) return false;

    // The door opens only to a bee that comes from outside.
    const auto opened = [] { return GameMode::I().MergePanelOpened; };
    pilot.FlyTo(building, Or(opened));
    if (!finger.WaitUntil(Or(opened), kSlideSeconds)) pilot.FlyTo(GameMode::I().BeeBeeBase->GetObject(), Or({}));
    return true;
}

void AutoPlayer::AnswerMergePanels() {
    // Where there is a choice, the better answer comes first.
    constexpr std::string_view kAnswers[] = {"MergeResultOk", "UpgradeForCrystals", "UpgradeDecline", "BonusBeeOk",
                                             "BonusLeave",    "BonusForCrystals",   "BonusDecline",   "MergeClose"};
    if (std::ranges::none_of(kAnswers, Finger::CanTap)) return;
    finger.Wait(kSlideSeconds);
    const auto* answer = std::ranges::find_if(kAnswers, Finger::CanTap);
    if (answer == std::end(kAnswers)) return;

    const std::optional<BeeRareType> rarity = *answer == "MergeClose" ? NextMerge() : std::nullopt;
    if (!rarity || !MergeThree(*rarity)) finger.Tap(*answer);
}

bool AutoPlayer::MergeThree(BeeRareType rarity) {
    const std::vector<BeeDataPtr>& roster = SingletoneMain::Stats().BeesData;
    const auto first = std::ranges::find(roster, rarity, &BeeData::BeeLevel) - roster.begin();
    for (int pick = 0; pick < kBeesInAMerge; ++pick) {
        const std::string icon = fmt::format("MergeBee{}", first + pick);
        if (!finger.ScrollTo(icon)) return false;
        finger.Tap(icon);
    }
    finger.Wait(kSlideSeconds);
    if (!Finger::CanTap("MergeForCrystals")) return false;
    finger.Tap("MergeForCrystals");
    return finger.WaitUntil([] { return Finger::CanTap("MergeResultOk"); }, 3);
}
