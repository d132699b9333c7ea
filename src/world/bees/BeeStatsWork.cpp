/*
 * Carries out the steps of a bee's frame around one shared target, `cellToInteract`. The two
 * select steps propose the nearest suitable cell, `SetCellToInteract` takes or refuses it, and
 * `CheckAndClearCell` drops it when out of reach or else works on it. Unloading stands apart, as
 * it depends on the bases nearby and not on the target.
 */
#include "world/bees/BeeStats.h"

#include <array>
#include <limits>

#include "platform/animation/Animator.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "progression/screens/SingletoneScreenMessage.h"
#include "world/audio/SoundManager.h"
#include "world/bees/AgentMover.h"
#include "world/bees/BeeBase.h"
#include "world/field/Cell.h"
#include "world/labels/BillBoardMoneyManager.h"
#include "world/level/GameMode.h"
#include "world/state/SingletoneBalanceSheet.h"
#include "world/state/SingletoneMain.h"

namespace {

// Distances from the bee: to a base's collider, and to the centres of cells.
constexpr float kUnloadingReach = 2.5f;
constexpr float kOfferReach = 1.5f;
constexpr float kEggReach = 2;
constexpr float kLongestReach = 2.5f;

constexpr float kSettleSeconds = 0.05f;
constexpr float kQuietSecondsAfterUnloading = 3;
constexpr int kFramesBetweenEggChecks = 4;

/// Room for far more colliders than ever stand within a bee's reach.
using Overlaps = std::array<Collider*, 64>;

bool IsCrop(CellState state) { return state == CellState::Flower || state == CellState::Crystal; }

bool IsEgg(CellState state) { return state == CellState::Egg || state == CellState::EndEgg; }

float DistanceBetween(const Component& a, const Component& b) {
    return glm::distance(a.GetTransform().Position(), b.GetTransform().Position());
}

/// Calls `visit` with the cell of every collider within `reach` of the bee.
template <class Visit>
void ForCellsNear(const BeeStats& bee, float reach, Visit visit) {
    Overlaps buffer;
    // The sphere touches colliders, so a wide cell can turn up although its centre lies beyond
    // `reach`. A cell with several colliders is visited once for each.
    for (const Collider* collider : Physics::OverlapSphere(bee.GetTransform().Position(), reach, buffer)) {
        if (Cell* cell = collider->GetObject().GetInParents<Cell>()) visit(*cell);
    }
}

/// Of equally near cells, the first found.
template <class Wanted>
Cell* NearestCell(const BeeStats& bee, float reach, Wanted wanted) {
    Cell* nearest = nullptr;
    float shortest = std::numeric_limits<float>::max();
    ForCellsNear(bee, reach, [&](Cell& cell) {
        if (!wanted(cell)) return;
        // The strict comparison keeps the first of equally near cells, and makes repeated visits
        // to one cell harmless.
        if (const float distance = DistanceBetween(bee, cell); distance < shortest) {
            shortest = distance;
            nearest = &cell;
        }
    });
    return nearest;
}

}  // namespace

void BeeStats::SetCellToInteract(Cell* cell) {
    if (cell) {
        const CellState state = cell->CurrentCellState();
        // Only a change of target starts the delay. Proposing the same flower again each frame
        // must not, or the bee would never get to work on it.
        if (cell != cellToInteract.Get() && IsCrop(state)) coolDownResourcesInteract = kSettleSeconds;
        // A refusal leaves the earlier target in place.
        if (IsBot() && (IsEgg(state) || state == CellState::Closed)) return;
    }
    cellToInteract = cell;
}

void BeeStats::SelectFlowerOrEgg() {
    const bool bot = IsBot();
    Cell* found = NearestCell(*this, distanceToFlower, [&](const Cell& cell) {
        const CellState state = cell.CurrentCellState();
        if (state == CellState::Flower) return cell.Pollen() > 0 && !(bot && IsFull());
        return state == CellState::Crystal ? !bot : IsEgg(state);
    });
    // Finding nothing does not clear the target; that is left to `CheckAndClearCell`.
    if (found) SetCellToInteract(found);
}

void BeeStats::SelectCell() {
    Cell* found = NearestCell(*this, distanceToCell, [&](const Cell& cell) {
        switch (const CellState state = cell.CurrentCellState()) {
            case CellState::NotDiscovered:
            case CellState::Prop:
            case CellState::Opened:
            case CellState::ChestNotReady: return false;
            case CellState::Closed: return !IsBot();
            // Measured to the centre, since the query may have touched only the edge of a large
            // collider.
            case CellState::UnactivePortableBeeBase: return DistanceBetween(*this, cell) <= kOfferReach;
            default:
                if (IsOfferState(state)) return DistanceBetween(*this, cell) <= kOfferReach;
                return !IsCrop(state) && !IsEgg(state);
        }
    });
    if (found) SetCellToInteract(found);
}

void BeeStats::CollisionWithBase() {
    if (collisionWithBaseCooldown > 0) collisionWithBaseCooldown -= Time::Delta();
    Overlaps buffer;
    for (const Collider* collider : Physics::OverlapSphere(GetTransform().Position(), kUnloadingReach, buffer)) {
        BeeBase* base = collider->GetObject().GetInParents<BeeBase>();
        if (!base) continue;
        if (base->CustomDistance != 0 && (IsBot() || DistanceBetween(*this, *base) > base->CustomDistance)) return;
        // Tested anew for each collider. When a base has several, the first one empties the load,
        // and the cooldown set by `Unload` then keeps the message away.
        if (CurrentPollen() > 0) {
            Unload(*base);
        } else if (!IsBot() && collisionWithBaseCooldown <= 0) {
            SingletoneScreenMessage::I().ShowMessage_OutOfFlowers();
        }
    }
}

void BeeStats::Unload(BeeBase& base) {
    float pollen = CurrentPollen();
    if (IsBot()) {
        const SingletoneMain& main = SingletoneMain::I();
        // Upgrades and enchantments raise the worth of a bot's load only here: 10 pollen with
        // factors 1.5, 1.2 and 1 are delivered as 18.
        pollen *= SingletoneBalanceSheet::I().GetMultiplayerUpdateForWorkerCapacity(main.CurrentStats.WorkerCapacity);
        pollen *= BeeData->ConversionHoneyModifier * main.TeamBeeDataParameters.TeamConversionHoneyModifier;
    } else {
        GameMode::I().BillBoardMoneyManager->SpawnBillBoard(GetTransform().Position(), BeeBase::HoneyFor(pollen),
                                                            -pollen, 0);
        SoundManager::I().PlaySound(SoundsEnum::GetHoneyFromBase, GetObject());
    }
    base.ConventPollenToHoney(pollen);
    SetCurrentPollen(0);
    currentFlowers = 0;
    // Comes after the load is zeroed, so listeners find the player's pollen already at 0.
    if (!IsBot()) OnPlayerAndBaseCollide.Raise();
    collisionWithBaseCooldown = kQuietSecondsAfterUnloading;
}

bool BeeStats::IsOutOfReach(const Cell& target) const {
    const float distance = DistanceBetween(*this, target);
    const CellState state = target.CurrentCellState();
    // With the default reach, a flower is let go beyond 2.4. Other cells, eggs aside, are held up
    // to 2.5 even if they were picked within 0.9, so a small drift does not lose them.
    if (state == CellState::Flower && (target.Pollen() <= 0 || distance > distanceToFlower)) return true;
    return distance > (IsEgg(state) ? kEggReach : kLongestReach);
}

void BeeStats::CheckAndClearCell() {
    if (cellToInteract && IsOutOfReach(*cellToInteract)) cellToInteract = nullptr;
    Cell* target = cellToInteract.Get();
    if (Mover() && Mover()->anim) {
        // Set before the early return below, so that the attack animation also ends when the
        // target is lost.
        Mover()->anim->SetBool("bAttack", target && target->CurrentCellState() == CellState::Flower);
    }
    if (!target) return;

    if (coolDownResourcesInteract > 0 && IsCrop(target->CurrentCellState())) {
        // At 0.02 seconds a frame, the delay of 0.05 runs 0.03, 0.01, -0.01, and work starts on
        // the fourth frame.
        coolDownResourcesInteract -= Time::Delta();
    } else {
        target->Interact(*this);
    }
}

void BeeStats::CheckEggsNearby() {
    // A look is followed by four skipped frames, so it happens on every fifth. Bots leave the
    // counter untouched.
    if (IsBot() || checkTime-- > 0) return;
    checkTime = kFramesBetweenEggChecks;
    ForCellsNear(*this, kEggReach, [&](Cell& cell) {
        if (cell.CurrentCellState() == CellState::Egg && &cell != cellToInteract.Get()) cell.EggSuggestToWatchAd();
    });
}
