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
#include "world/state/SingletoneBalanceSheet.h"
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

/// The end egg once it is there. Until then the way to it, with the eggs and the cheap cells by the wayside.
const Cell* NextPurchase() {
    // What is worth paying for an egg and for a cell off the way, in prices of the next cell on the way.
    constexpr float kEggWorth = 3, kSideCellWorth = 0.3f;
    constexpr float kCellsOpenedPerRow = 2.5f;

    if (const Cell* endEgg = FindCell(CellState::EndEgg)) return endEgg;
    const Vec3 tip = Field::Instance->CellsRow[Field::kLastRow].front()->GetTransform().Position();
    const Cell* onTheWay = Cheapest([&](const Cell& cell) {
        return cell.CurrentCellState() == CellState::Closed ? glm::distance(cell.GetTransform().Position(), tip)
                                                            : kUnwanted;
    });
    if (!onTheWay) return nullptr;

    const float going = SingletoneBalanceSheet::I().GetHealthForCell(onTheWay->CurrentCellInfo.Level);
    const bool wantsRoom = Stats().OpenedCellCount < kCellsOpenedPerRow * static_cast<float>(onTheWay->CellRow() - 2);
    const Cell* byTheWayside = Cheapest([&](const Cell& cell) {
        const CellState state = cell.CurrentCellState();
        const bool wanted = (state == CellState::Egg && PriceOf(cell) <= kEggWorth * going) ||
                            (state == CellState::Closed && wantsRoom && PriceOf(cell) <= going &&
                             PriceOf(cell) >= kSideCellWorth * going);
        return wanted ? DistanceTo(cell) : kUnwanted;
    });
    return byTheWayside ? byTheWayside : onTheWay;
}

/// An upgrade with its button in the shop.
struct Ware {
    const Upgrade& upgrade;
    std::string_view button;
    /// What it is worth paying, in prices of the field's next cell.
    float worth;
};

/// The best bargain in the shop, if there is one. A swarm makes the workers' upgrades worth more.
std::optional<Ware> NextUpgrade(const Cell& nextCell) {
    const float swarm = std::min(static_cast<float>(Stats().BeesData.size()) / 4, 1.5f);
    const Ware wares[] = {{Upgrades::kHoneyConversion, "BuyHoneyRate", 2},
                          {Upgrades::kPlayerSpeed, "BuyPlayerSpeed", 1.2f},
                          {Upgrades::kWorkerSpeed, "BuyWorkerSpeed", 0.8f * swarm},
                          {Upgrades::kWorkerCapacity, "BuyWorkerLoad", swarm}};
    const Ware& best =
        *std::ranges::max_element(wares, {}, [](const Ware& ware) { return ware.worth / ware.upgrade.Price(); });
    const float going = SingletoneBalanceSheet::I().GetHealthForCell(nextCell.CurrentCellInfo.Level);
    return best.upgrade.Price() <= best.worth * going ? std::optional(best) : std::nullopt;
}

/// The flower that gives the most for the flight to it.
const Cell* BestCrop(float within) {
    return Cheapest([&](const Cell& cell) {
        const float yield = cell.CurrentCellState() == CellState::Flower ? cell.Pollen() : 0;
        return yield > 0 && DistanceTo(cell) < within ? (DistanceTo(cell) + Field::cellSize) / yield : kUnwanted;
    });
}

}  // namespace

void AutoPlayer::Play(float seconds, std::function<bool()> until) {
    stopAt = Time::RealNow() + seconds;
    done = std::move(until);
    while (!TimeToStop()) {
        Pilot::CanSteer() ? PlayOnTheField() : LeaveWhateverIsOpen();
        finger.WaitUntil(Or({}), kThinkingSeconds);
    }
}

bool AutoPlayer::TimeToStop() const { return Time::RealNow() >= stopAt || (done && done()); }

std::function<bool()> AutoPlayer::Or(std::function<bool()> enough) const {
    return [this, enough = std::move(enough)] { return TimeToStop() || (enough && enough()); };
}

void AutoPlayer::LeaveWhateverIsOpen() {
    const auto* wayOut = std::ranges::find_if(kWaysOut, Finger::CanTap);
    if (wayOut != std::end(kWaysOut)) return finger.Tap(*wayOut);
    AnswerMergePanels();
}

void AutoPlayer::PlayOnTheField() {
    // With pollen in hand, a flower further away than this is not worth the detour.
    constexpr float kNearby = 7;

    if (const Cell* portal = FindCell(CellState::EndEggOpened)) return EnterPortal(*portal);
    if (VisitMergeBuilding()) return;
    const Cell* purchase = NextPurchase();
    const std::optional<Ware> ware = purchase && Stats().FirstTutorial ? NextUpgrade(*purchase) : std::nullopt;
    const float lacking = (ware ? ware->upgrade.Price() : purchase ? PriceOf(*purchase) : kUnwanted) - Stats().Honey();
    if (lacking <= 0) return ware ? Shop(*purchase) : Buy(*purchase);

    const float carried = BeeBase::HoneyFor(Stats().Pollen());
    const bool farFromHome = DistanceTo(*GameMode::I().BeeBeeBase) > 3 * kNearby;
    const bool wantsMore = carried < lacking * (farFromHome ? 3 : 1);
    if (const Cell* crop = wantsMore ? BestCrop(carried > 0 ? kNearby : kUnwanted) : nullptr) return Gather(*crop);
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

void AutoPlayer::Shop(const Cell& nextCell) {
    constexpr float kSecondsPerPress = 0.5f;
    if (!Finger::CanTap("Shop")) return;
    finger.Tap("Shop");
    while (true) {
        finger.Wait(kSecondsPerPress);
        const std::optional<Ware> ware = NextUpgrade(nextCell);
        if (!ware || !Finger::CanTap(ware->button)) return LeaveWhateverIsOpen();
        finger.Tap(ware->button);
    }
}

void AutoPlayer::Gather(const Cell& flower) {
    constexpr float kPickingSeconds = 2;
    const auto picked = [&flower] { return flower.Pollen() <= 0; };
    if (pilot.FlyTo(flower, Or(picked)) == Pilot::Outcome::Arrived) finger.WaitUntil(Or(picked), kPickingSeconds);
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
