#include "playtest/AutoPlayer.h"

#include <fmt/format.h>

#include "playtest/Finger.h"
#include "progression/modify/CrystalPrice.h"
#include "progression/tutorials/EnchantTutorial.h"
#include "progression/tutorials/MergeTutorial.h"
#include "world/bees/BeeBase.h"
#include "world/level/GameMode.h"
#include "world/state/SingletoneMain.h"

namespace {

/// Long enough for any panel to have slid in.
constexpr float kSlideSeconds = 0.7f;

/// They stand first in the roster.
int EpicOrBetter() {
    const auto qualifies = [](const BeeDataPtr& bee) { return bee->BeeLevel >= BeeRareType::Epic; };
    return static_cast<int>(std::ranges::count_if(SingletoneMain::Stats().BeesData, qualifies));
}

/// Crystals go further in merges, so only the tutorial's free enchantment is taken.
bool WantsToEnchant() {
    return SingletoneMain::Stats().EnchantTutorialStatus == TutorialStatus::Activated && EpicOrBetter() > 0;
}

/// The rarity that is worth merging now. Three bees work harder than the one that they make, so beyond the tutorial
/// that is only what brings more into the next world: Rare bees, and better ones for which there is no place.
std::optional<BeeRareType> NextMerge() {
    using enum BeeRareType;
    const GameplayStats& stats = SingletoneMain::Stats();
    const auto hasThree = [&](BeeRareType rarity) {
        return std::ranges::count(stats.BeesData, rarity, &BeeData::BeeLevel) >= kBeesInAMerge;
    };
    if (stats.MergeTutorialStatus == TutorialStatus::Activated && hasThree(Common)) return Common;

    const bool crowded = EpicOrBetter() >= GameMode::kCarriedPlaces;
    for (BeeRareType rarity = crowded ? Epic : Rare; HasNextRarity(rarity); rarity = NextRarity(rarity)) {
        if (hasThree(rarity) && CrystalPrice(rarity) <= stats.Crystals()) return rarity;
        if (!crowded) break;
    }
    return std::nullopt;
}

}  // namespace

bool AutoPlayer::VisitABuilding() {
    const GameMode& mode = GameMode::I();
    return (NextMerge() && Visit(*mode.MergeTutorial->MergeBuilding)) ||
           (WantsToEnchant() && Visit(*mode.EnchantTutorial->EnchantBuilding));
}

bool AutoPlayer::Visit(const SceneObject& building) {
    // From further out in the field, the visit waits for the next flight home.
    constexpr float kNearHome = 8;
    const float distance = glm::distance(Pilot::BeePosition(), building.GetTransform().Position());
    if (!building.Active() || distance > kNearHome) return false;

    // The door opens only to a bee that comes from outside.
    const auto opened = [] { return GameMode::I().MergePanelOpened; };
    pilot.FlyTo(building, Or(opened));
    if (!finger.WaitUntil(Or(opened), kSlideSeconds)) pilot.FlyTo(GameMode::I().BeeBeeBase->GetObject(), Or({}));
    return true;
}

void AutoPlayer::AnswerBuildingPanels() {
    // Where there is a choice, the better answer comes first.
    constexpr std::string_view kAnswers[] = {"EnchantResultOk", "MergeResultOk", "UpgradeForCrystals", "UpgradeDecline",
                                             "BonusBeeOk",      "BonusLeave",    "BonusForCrystals",   "BonusDecline",
                                             "MergeClose",      "EnchantClose"};
    if (std::ranges::none_of(kAnswers, Finger::CanTap) || !Wait(kSlideSeconds)) return;
    const auto* answer = std::ranges::find_if(kAnswers, Finger::CanTap);
    if (answer == std::end(kAnswers)) return;

    if (*answer == "EnchantClose" && WantsToEnchant() && EnchantLastBee()) return;
    const std::optional<BeeRareType> rarity = *answer == "MergeClose" ? NextMerge() : std::nullopt;
    // A window that has come over the screen meanwhile is answered at the next step.
    if ((!rarity || !MergeThree(*rarity)) && !TimeToStop() && Finger::CanTap(*answer)) finger.Tap(*answer);
}

bool AutoPlayer::MergeThree(BeeRareType rarity) {
    const std::vector<BeeDataPtr>& roster = SingletoneMain::Stats().BeesData;
    const auto first = std::ranges::find(roster, rarity, &BeeData::BeeLevel) - roster.begin();
    for (int pick = 0; pick < kBeesInAMerge; ++pick) {
        const std::string icon = fmt::format("MergeBee{}", first + pick);
        if (!finger.ScrollTo(icon, Or({})) || TimeToStop()) return false;
        finger.Tap(icon);
    }
    return PayAndAwait("MergeForCrystals", "MergeResultOk");
}

bool AutoPlayer::EnchantLastBee() {
    if (!Finger::CanTap("EnchantForCrystals")) {
        const std::string icon = fmt::format("EnchantBee{}", EpicOrBetter() - 1);
        if (!finger.ScrollTo(icon, Or({})) || TimeToStop()) return false;
        finger.Tap(icon);
    }
    return PayAndAwait("EnchantForCrystals", "EnchantResultOk");
}

bool AutoPlayer::PayAndAwait(std::string_view payButton, std::string_view resultButton) {
    if (!Wait(kSlideSeconds) || !Finger::CanTap(payButton)) return false;
    finger.Tap(payButton);
    finger.WaitUntil(Or([resultButton] { return Finger::CanTap(resultButton); }), 3);
    return Finger::CanTap(resultButton);
}
