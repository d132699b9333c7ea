#pragma once

#include <memory>

#include <boost/describe.hpp>

#include "framework/core/Item.h"
#include "platform/core/DateTime.h"

namespace Tolvex {

/// One box, in a slot or as a template.
struct FLootBox {
    enum class EState { NONE, NEW, IDLE, OPENING, READY_TO_OPEN };
    BOOST_DESCRIBE_NESTED_ENUM(EState, NONE, NEW, IDLE, OPENING, READY_TO_OPEN)

    /// A supply box has a slot of its own, ignores the opening limit and starts again by itself.
    bool IsSupply() const;

    /// The kind of box.
    std::string UID;
    /// `Amount` is the whole seconds since the opening started; `MaxAmount` the seconds that it takes.
    Item OpenConditions;
    /// The gacha box that it draws from.
    std::string GACHAuid;
    EState State = EState::NONE;
    /// When the opening started, in UTC, moved back by speed-ups; the zero date before that.
    DateTime TimeLabel;
    /// Draws for each opening.
    int RewardAmount = 0;
};
BOOST_DESCRIBE_STRUCT(FLootBox, (), (UID, OpenConditions, GACHAuid, State, TimeLabel, RewardAmount))

/// Null is an empty slot.
using LootBoxSlot = std::shared_ptr<FLootBox>;

/// The player's row of slots, or the layout that it is made from.
struct FLootBoxStore {
    std::vector<LootBoxSlot> Slots;
    /// Supply boxes do not count.
    int SimultaneousOpeningBoxesCount = 0;
};
BOOST_DESCRIBE_STRUCT(FLootBoxStore, (), (Slots, SimultaneousOpeningBoxesCount))

namespace ExtensionMethods {

inline bool IsEmpty(const LootBoxSlot& slot) { return !slot || slot->UID.empty(); }

}  // namespace ExtensionMethods
}  // namespace Tolvex
