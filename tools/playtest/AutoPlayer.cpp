#include "playtest/AutoPlayer.h"

#include <limits>

#include "platform/core/Time.h"
#include "playtest/Finger.h"
#include "playtest/Routes.h"
#include "progression/shop/Upgrades.h"
#include "world/bees/AgentMover.h"
#include "world/bees/BeeBase.h"
#include "world/field/Cell.h"
#include "world/field/Field.h"
#include "world/level/GameMode.h"
#include "world/state/SingletoneMain.h"

namespace {

constexpr float kUnwanted = std::numeric_limits<float>::infinity();
/// How long a player takes to make up their mind.
constexpr float kThinkingSeconds = 0.15f;

/// The buttons that lead on from a panel without an advertisement, the most urgent first.
constexpr std::string_view kWaysOut[] = {
    "AdClose",      "RateUsDecline",     "TripleHoneyDecline", "GoldenFlowersDecline", "SuperBeeDecline",
    "ChestDecline", "SecondBaseDecline", "ShopClose",          "SettingsClose",        "NextWorld",
};

GameplayStats& Stats() { return SingletoneMain::Stats(); }

/// The cell for which `cost` is lowest; null when it is infinite for all.
template <class Cost>
const Cell* Cheapest(Cost cost) {
    const Cell* best = std::ranges::min(Routes::AllCells(), {}, [&](const Cell* cell) { return cost(*cell); });
    return cost(*best) < kUnwanted ? best : nullptr;
}

const Cell* FindCell(CellState state) {
    return Cheapest([&](const Cell& cell) { return cell.CurrentCellState() == state ? 0 : kUnwanted; });
}

float DistanceTo(const Component& thing) {
    return glm::distance(Pilot::BeePosition(), thing.GetTransform().Position());
}

float PriceOf(const Cell& cell) {
    return cell.CurrentCellState() == CellState::Closed ? cell.Health() : cell.EggHealth();
}

/// The seconds of income that an egg is worth: more when its bee will come along to the next world.
float WorthOfEgg(const Cell& egg) {
    return egg.EggRareType >= EggRare::Epic && egg.EggRareType <= EggRare::Enchanted ? 80 : 30;
}

/// The eggs and some cells by the wayside, the way to the tip of the field, and at last the end egg.
const Cell* NextPurchase(float income) {
    constexpr float kCellsOpenedPerRow = 2.7f;
    constexpr int kRowsLookedBack = 3;

    const Cell* egg = Cheapest([&](const Cell& cell) {
        const bool wanted = cell.CurrentCellState() == CellState::Egg && PriceOf(cell) <= WorthOfEgg(cell) * income;
        return wanted ? DistanceTo(cell) : kUnwanted;
    });
    if (egg) return egg;
    if (const Cell* endEgg = FindCell(CellState::EndEgg)) return endEgg;

    const Vec3 tip = Field::Instance->CellsRow[Field::kLastRow].front()->GetTransform().Position();
    const Cell* onTheWay = Cheapest([&](const Cell& cell) {
        return cell.CurrentCellState() == CellState::Closed ? glm::distance(cell.GetTransform().Position(), tip)
                                                            : kUnwanted;
    });
    if (!onTheWay) return nullptr;

    // More flowers are of no use any more when the end is in sight.
    const int row = onTheWay->CellRow();
    const bool wantsRoom = row < Field::kLastRow - kRowsLookedBack &&
                           Stats().OpenedCellCount < kCellsOpenedPerRow * static_cast<float>(row - 2);
    const Cell* byTheWayside = Cheapest([&](const Cell& cell) {
        const bool wanted = wantsRoom && cell.CurrentCellState() == CellState::Closed && cell.CellRow() < row &&
                            cell.CellRow() >= row - kRowsLookedBack;
        return wanted ? DistanceTo(cell) : kUnwanted;
    });
    return byTheWayside ? byTheWayside : onTheWay;
}

/// An upgrade with its button in the shop.
struct Ware {
    const Upgrade& upgrade;
    std::string_view button;
    /// The seconds of income that it is worth.
    float worth;
};

/// The best bargain in the shop, if there is one. The workers' upgrades are worth their price only with a swarm.
std::optional<Ware> NextUpgrade(float income) {
    const float swarm = std::min(static_cast<float>(Stats().BeesData.size()) / 4, 1.0f);
    const Ware wares[] = {{Upgrades::kHoneyConversion, "BuyHoneyRate", 25},
                          {Upgrades::kPlayerSpeed, "BuyPlayerSpeed", 15},
                          {Upgrades::kWorkerSpeed, "BuyWorkerSpeed", 15 * swarm},
                          {Upgrades::kWorkerCapacity, "BuyWorkerLoad", 20 * swarm}};
    const Ware& best =
        *std::ranges::max_element(wares, {}, [](const Ware& ware) { return ware.worth / ware.upgrade.Price(); });
    return best.upgrade.Price() <= best.worth * income ? std::optional(best) : std::nullopt;
}

/// What is left to pick of a flower or a crystal.
float CropOf(const Cell& cell) {
    const CellState state = cell.CurrentCellState();
    return state == CellState::Flower ? cell.Pollen() : state == CellState::Crystal ? cell.Crystal() : 0;
}

/// The flower or crystal that gives the most for the flight to it.
const Cell* BestCrop(CellState kind, float within) {
    return Cheapest([&](const Cell& cell) {
        const float yield = cell.CurrentCellState() == kind ? CropOf(cell) : 0;
        return yield > 0 && DistanceTo(cell) < within ? (DistanceTo(cell) + Field::cellSize) / yield : kUnwanted;
    });
}

}  // namespace

void AutoPlayer::Play(float seconds, std::function<bool()> until) {
    stopAt = Time::RealNow() + seconds;
    done = std::move(until);
    while (!TimeToStop()) {
        Pilot::CanSteer() ? PlayOnTheField() : LeaveWhateverIsOpen();
        Wait(kThinkingSeconds);
    }
}

bool AutoPlayer::TimeToStop() const { return Time::RealNow() >= stopAt || (done && done()); }

std::function<bool()> AutoPlayer::Or(std::function<bool()> enough) const {
    return [this, enough = std::move(enough)] { return TimeToStop() || (enough && enough()); };
}

bool AutoPlayer::Wait(float seconds) { return !finger.WaitUntil(Or({}), seconds); }

void AutoPlayer::LeaveWhateverIsOpen() {
    const auto* wayOut = std::ranges::find_if(kWaysOut, Finger::CanTap);
    if (wayOut != std::end(kWaysOut)) return finger.Tap(*wayOut);
    AnswerBuildingPanels();
}

void AutoPlayer::PlayOnTheField() {
    // With pollen in hand, a crop further away than this is not worth the detour.
    constexpr float kNearby = 12;
    // The seconds of income that a load should be worth, for each unit of the way home.
    constexpr float kLoadPerDistance = 0.3f;

    if (const Cell* portal = FindCell(CellState::EndEggOpened)) return EnterPortal(*portal);
    if (VisitABuilding()) return;
    if (const Cell* crystal = BestCrop(CellState::Crystal, kNearby)) Gather(*crystal);
    if (!Pilot::CanSteer()) return;

    const Cell* purchase = NextPurchase(income.PerSecond());
    const std::optional<Ware> bargain = NextUpgrade(income.PerSecond());
    const Ware* ware = bargain && Stats().FirstTutorial && Finger::CanTap("Shop") ? &*bargain : nullptr;
    const float lacking = (ware ? ware->upgrade.Price() : purchase ? PriceOf(*purchase) : kUnwanted) - Stats().Honey();
    const float carried = BeeBase::HoneyFor(Stats().Pollen());
    const float worthTheFlight = income.PerSecond() * DistanceTo(*GameMode::I().BeeBeeBase) * kLoadPerDistance;
    // Honey that would pay is no reason to carry a full load about.
    const bool fullLoad = carried > 0 && carried >= worthTheFlight;
    if (lacking <= 0) return fullLoad ? Unload() : ware ? Shop() : Buy(*purchase);

    const bool wantsMore = carried < std::max(lacking, worthTheFlight);
    const float reach = carried > 0 ? kNearby : std::numeric_limits<float>::max();
    const Cell* flower = wantsMore ? BestCrop(CellState::Flower, reach) : nullptr;
    if (flower) return Gather(*flower);
    if (carried > 0) Unload();
}

void AutoPlayer::EnterPortal(const Cell& portal) {
    // It takes only a bee that flies in from outside, once it has stood for a second.
    const Routes home(*Field::Instance->CellsRow.front().front());
    pilot.FlyTo(home.NextFrom(portal), Or({}));
    finger.WaitUntil(Or({}), 1);
    pilot.FlyTo(portal, Or({}));
}

void AutoPlayer::Buy(const Cell& cell) {
    const auto bought = [&cell, state = cell.CurrentCellState()] { return cell.CurrentCellState() != state; };
    if (pilot.FlyTo(cell, Or(bought)) != Pilot::Outcome::Arrived) return;
    finger.WaitUntil(Or(bought), Cell::TimeToCapture + 0.5f);
}

void AutoPlayer::Shop() {
    constexpr float kSecondsPerPress = 0.5f;
    finger.Tap("Shop");
    // With honey beyond every price there is always another bargain, so only the playing time ends the spree.
    while (Wait(kSecondsPerPress)) {
        const std::optional<Ware> ware = NextUpgrade(income.PerSecond());
        if (!ware || !Finger::CanTap(ware->button)) return LeaveWhateverIsOpen();
        finger.Tap(ware->button);
    }
}

void AutoPlayer::Gather(const Cell& crop) {
    constexpr float kPickingSeconds = 2;
    const auto picked = [&crop] { return CropOf(crop) <= 0; };
    if (pilot.FlyTo(crop, Or(picked)) == Pilot::Outcome::Arrived) finger.WaitUntil(Or(picked), kPickingSeconds);
}

void AutoPlayer::Unload() {
    const auto unloaded = [] { return Stats().Pollen() <= 0; };
    const BeeBase& hive = *GameMode::I().BeeBeeBase;
    const Cell* secondBase = FindCell(CellState::PortableBeeBase);
    if (secondBase && DistanceTo(*secondBase) < DistanceTo(hive)) {
        pilot.FlyTo(*secondBase, Or(unloaded));
    } else {
        pilot.FlyTo(hive.GetObject(), Or(unloaded));
    }
}
