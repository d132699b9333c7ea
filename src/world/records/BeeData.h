#pragma once

#include <memory>
#include <string>

#include <boost/describe/class.hpp>

#include "platform/core/Event.h"
#include "world/records/BeeKinds.h"

/// One owned bee. The modifiers follow from the two enchantments; only the modification rules write them.
struct BeeData {
    BeeRareType BeeLevel = BeeRareType::Common;
    Enchantment Enchantment1 = Enchantment::Empty;
    int EchantLevel1 = 1;
    Enchantment Enchantment2 = Enchantment::Empty;
    int EchantLevel2 = 1;
    float MoveSpeedModifier = 1;
    /// Divides the time between two picks from a flower.
    float HarvestSpeedModifier = 1;
    /// Flowers that a bot may visit beyond its rarity's capacity.
    float CapacityAdd = 0;
    float ExctractionPollarModifier = 1;
    float ConversionHoneyModifier = 1;
    float TeamSpeedModifier = 1;
    /// Above 0: the cell level whose opening cost the bee makes as honey every minute.
    float AutoGenerateHoney = 0;
    float TeamConversionModifier = 1;
    std::string DataId;

    /// Not saved.
    Event<> OnStartHoneyGeneration;
    void StartHoneyGeneration() const { OnStartHoneyGeneration.Raise(); }

    bool HasEnchantment() const { return Enchantment1 != Enchantment::Empty || Enchantment2 != Enchantment::Empty; }

    /// The one enchantment that stands for the bee in its aura and on its icons.
    Enchantment DominantEnchantment() const {
        if (Enchantment1 == Enchantment::Empty || IsSuper(Enchantment1)) return Enchantment1;
        return Enchantment2 != Enchantment::Empty && EchantLevel1 < EchantLevel2 ? Enchantment2 : Enchantment1;
    }
};
BOOST_DESCRIBE_STRUCT(BeeData, (),
                      (BeeLevel, Enchantment1, EchantLevel1, Enchantment2, EchantLevel2, MoveSpeedModifier,
                       HarvestSpeedModifier, CapacityAdd, ExctractionPollarModifier, ConversionHoneyModifier,
                       TeamSpeedModifier, AutoGenerateHoney, TeamConversionModifier, DataId))

/// The roster, a bee's scene object and the screens share one record, and tell bees apart by its identity.
using BeeDataPtr = std::shared_ptr<BeeData>;

/// A fresh record of that rarity.
inline BeeDataPtr MakeBeeData(BeeRareType rarity = BeeRareType::Common) {
    auto bee = std::make_shared<BeeData>();
    bee->BeeLevel = rarity;
    return bee;
}
