/*
 * Makes the bees that come out of merging, upgrading and enchanting, and maps enchantments to
 * their look. Merges and upgrades go through `Raise`, which spawns a bee of the next rarity and
 * destroys its sources; enchanting goes through `Reenchant`, which gives the same scene bee a new
 * record. An enchantment is first written to its slot as kind and level, and `AcceptModifier` then
 * works it into the record's modifiers, so each slot must be applied just once. Nothing here takes
 * crystals: payment is up to the caller.
 */
#include "progression/modify/SingleToneBeeModify.h"

#include <stdexcept>

#include <fmt/format.h>

#include "platform/core/EnumNames.h"
#include "platform/core/Random.h"
#include "progression/modify/CrystalPrice.h"
#include "progression/modify/Extensions.h"
#include "world/bees/BeeStats.h"
#include "world/level/GameMode.h"
#include "world/state/SingletoneMain.h"
#include "world/state/SingletoneSave.h"

namespace {

constexpr float kSuperChance = 0.1f;
constexpr float kSecondSlotChance = 0.4f;
// The draws rely on the order of `Enchantment`: ordinary kinds run from here up to `Super_Fast`,
// and super ones from there to the end. A new kind has to be added in the matching part.
constexpr int kFirstOrdinary = static_cast<int>(Enchantment::Agility);
constexpr int kFirstSuper = static_cast<int>(Enchantment::Super_Fast);

constexpr float kSuperFastFactor = 1.3f;
constexpr float kWorkaholikCapacity = 3;
constexpr float kWorkaholikPollenFactor = 1.25f;
constexpr float kBusinessmanHoneyFactor = 1.5f;

std::pair<Enchantment, int> Roll(bool mayBeSuper) {
    // A draw of 0.05 gives a super enchantment where one is allowed, and otherwise falls through
    // to an ordinary one.
    if (Random::Value() < kSuperChance && mayBeSuper) {
        return {Enchantment{Random::Range(kFirstSuper, kEnchantmentCount)}, kSuperEnchantmentLevel};
    }
    // The upper bound is left out of the range, hence the added 1 for the top level to be drawn
    // too.
    return {Enchantment{Random::Range(kFirstOrdinary, kFirstSuper)}, Random::Range(1, kTopEnchantmentLevel + 1)};
}

/// Gives a roster bee a fresh record of its rarity, on which `enchant` has put the enchantments.
template <class Enchant>
BeeDataPtr Reenchant(const BeeDataPtr& beeData, Enchant enchant) {
    // Only a bee that is present in the scene can be enchanted. Otherwise the roster stays as it
    // was, and the caller has to handle the null.
    BeeStats* sceneBee = GameMode::I().FindSceneBee(beeData);
    if (!sceneBee) {
        Log::Error("MISTAKE");
        return nullptr;
    }
    // Only the rarity is passed on, so the modifiers of an earlier enchantment do not pile up
    // under the new ones.
    const BeeDataPtr record = MakeBeeData(beeData->BeeLevel);
    enchant(*record);
    // Roster and scene bee must end up with the same record, since the next enchantment looks for
    // the scene bee by the roster's. The record is finished before either receives it.
    SingletoneMain::I().ChangeBeeStats(beeData, record);
    sceneBee->ReplaceRecord(record);
    return record;
}

}  // namespace

BeeDataPtr SingleToneBeeModify::CraftBee(BeeDataPtr bee1, BeeDataPtr bee2, BeeDataPtr bee3) {
    return Raise(std::array{bee1, bee2, bee3}, Inheritance::Enchantments);
}

BeeDataPtr SingleToneBeeModify::CraftBee(BeeDataPtr bee1, BeeDataPtr bee2) {
    // Unlike a merge of three, a merge of two hands on no enchantments.
    return Raise(std::array{bee1, bee2}, Inheritance::None);
}

BeeDataPtr SingleToneBeeModify::UpgradeBee(BeeDataPtr bee1) {
    return Raise(std::array{bee1}, Inheritance::Enchantments);
}

BeeDataPtr SingleToneBeeModify::Raise(std::span<const BeeDataPtr> sources, Inheritance inheritance) {
    // The first source alone decides the rarity, so the span must not be empty and the caller has
    // to pass bees of one rarity.
    const BeeRareType rarity = sources.front()->BeeLevel;
    // Leaves before anything is spawned or destroyed, so the sources of a refused merge survive.
    if (!HasNextRarity(rarity)) return nullptr;

    const BeeDataPtr bee = GameMode::I().AddCraftBot(NextRarity(rarity));
    if (inheritance == Inheritance::Enchantments) {
        // This copies only kinds and levels; the next call turns them into modifiers.
        Extensions::SetMergedEnchantment(*bee, sources);
        AcceptBothSlots(*bee);
    }
    for (const BeeDataPtr& source : sources) SingletoneMain::I().DestroyBee(source);
    SingletoneMain::I().ScrambleBee();
    // The save made at the spawn holds the new bee beside its sources, and without its enchantments.
    SingletoneSave::I().Save(true);
    return bee;
}

BeeDataPtr SingleToneBeeModify::EnchantBee(BeeDataPtr beeData) {
    return Reenchant(beeData, [this](BeeData& record) {
        // The first slot has to be filled first, because the roll for the second is compared with
        // it.
        ModifyParameter(record, 1);
        if (Random::Value() < kSecondSlotChance) ModifyParameter(record, 2);
    });
}

BeeDataPtr SingleToneBeeModify::EnchantBeeDebug(BeeDataPtr beeData, Enchantment enchantment, int level) {
    return Reenchant(beeData, [&](BeeData& record) {
        record.Enchantment1 = enchantment;
        record.EchantLevel1 = level;
        AcceptModifier(record, enchantment, level);
    });
}

BeeDataPtr SingleToneBeeModify::DeEnchantBee(std::string dataId) {
    for (const Ref<BeeStats>& bee : GameMode::I().AllBeesScene) {
        // The scene list can hold empty references, which are skipped.
        if (!bee || bee->BeeData->DataId != dataId) continue;
        // The search ends at the first bee with that identifier, even if the cache has no record
        // for it. The bee then keeps its present one, and the caller gets null.
        const BeeDataPtr restored = SingletoneMain::I().RestoreFromCache(dataId);
        if (restored) bee->ReplaceRecord(restored);
        return restored;
    }
    return nullptr;
}

BeeData& SingleToneBeeModify::ModifyParameter(BeeData& beeData, int enchantmentNum) const {
    // Any number other than 1 means the second slot.
    const bool first = enchantmentNum == 1;
    Enchantment& enchantment = first ? beeData.Enchantment1 : beeData.Enchantment2;
    int& level = first ? beeData.EchantLevel1 : beeData.EchantLevel2;
    // The second slot is rolled again until its kind differs from the first. It is never super, so
    // beside a super enchantment the first roll stands.
    do {
        std::tie(enchantment, level) = Roll(/*mayBeSuper=*/first);
    } while (!first && enchantment == beeData.Enchantment1);

    Log::Info(fmt::format("Picked enchantment {} {}", EnumName(enchantment), level));
    return AcceptModifier(beeData, enchantment, level);
}

BeeData& SingleToneBeeModify::AcceptModifier(BeeData& beeData, Enchantment pickedEnchantment, int enchantLevel) const {
    const float value = enchantLevelsSo.ValueOf(pickedEnchantment, enchantLevel);
    // A value of 15 gives (15 + 100) / 100 = 1.15. Where the table has no value, `ValueOf` answers
    // 1, which counts here as one per cent or as one flower.
    const float factor = (value + 100) / 100;
    switch (pickedEnchantment) {
        case Enchantment::Empty: break;
        // Factors multiply. A merged bee can inherit the same kind in both slots, and two of 10
        // per cent then make 1.1 * 1.1 = 1.21.
        case Enchantment::Agility: beeData.MoveSpeedModifier *= factor; break;
        case Enchantment::Harvests: beeData.HarvestSpeedModifier *= factor; break;
        case Enchantment::Capacity: beeData.CapacityAdd += value; break;
        case Enchantment::Loot_Bonus: beeData.ExctractionPollarModifier *= factor; break;
        case Enchantment::Conversion_Nectar: beeData.ConversionHoneyModifier *= factor; break;
        case Enchantment::Team_Agility: beeData.TeamSpeedModifier *= factor; break;
        case Enchantment::Glittering:
            // Assigned rather than added, so of two such slots the one applied last counts.
            beeData.AutoGenerateHoney = value;
            beeData.StartHoneyGeneration();
            break;
        case Enchantment::Command_Conversion: beeData.TeamConversionModifier *= factor; break;
        // The super kinds have fixed strengths and ignore the value from the table.
        case Enchantment::Super_Fast:
            beeData.MoveSpeedModifier *= kSuperFastFactor;
            beeData.HarvestSpeedModifier *= kSuperFastFactor;
            break;
        case Enchantment::Super_Workaholik:
            beeData.CapacityAdd += kWorkaholikCapacity;
            beeData.ExctractionPollarModifier *= kWorkaholikPollenFactor;
            break;
        case Enchantment::Super_Businessman: beeData.ConversionHoneyModifier *= kBusinessmanHoneyFactor; break;
    }
    return beeData;
}

void SingleToneBeeModify::AcceptBothSlots(BeeData& bee) const {
    // Meant for a record whose slots have not been applied yet, since a second call would multiply
    // the factors again. An empty slot changes nothing.
    AcceptModifier(bee, bee.Enchantment1, bee.EchantLevel1);
    AcceptModifier(bee, bee.Enchantment2, bee.EchantLevel2);
}

BeeDataPtr SingleToneBeeModify::AcceptNewModifiers(const BeeData& oldBee) const {
    // Only rarity, enchantments and identifier are taken over. The old modifiers are left behind
    // and worked out anew from the present level table.
    const auto bee = std::make_shared<BeeData>(BeeData{.BeeLevel = oldBee.BeeLevel,
                                                       .Enchantment1 = oldBee.Enchantment1,
                                                       .EchantLevel1 = oldBee.EchantLevel1,
                                                       .Enchantment2 = oldBee.Enchantment2,
                                                       .EchantLevel2 = oldBee.EchantLevel2,
                                                       .DataId = oldBee.DataId});
    AcceptBothSlots(*bee);
    return bee;
}

EnchantmentType SingleToneBeeModify::GetTypeByEnchantment(Enchantment enchantment) {
    // An enum variable can hold a number that belongs to no enumerator; it is refused here instead
    // of being sorted into a family.
    if (enchantment < Enchantment::Empty || enchantment > Enchantment::Super_Businessman) {
        throw std::out_of_range("enchantment");
    }
    // The tests go from the top of the enum downwards. Super kinds also lie above `Team_Agility`,
    // so they have to be caught first.
    if (IsSuper(enchantment)) return EnchantmentType::Orange;
    if (enchantment >= Enchantment::Team_Agility) return EnchantmentType::Cyan;
    return enchantment == Enchantment::Empty ? EnchantmentType::None : EnchantmentType::Magenta;
}

Color SingleToneBeeModify::GetEnchantmentLabelColor(Enchantment enchantment) const {
    return iconsInfoSo.GetLabelColor(GetTypeByEnchantment(enchantment));
}

const Sprite* SingleToneBeeModify::GetEnchantmentBeeIconSprite(const BeeData& beeData) const {
    // `BeeModifyScreen::AddIcon` asks for every bee, enchanted or not. `Empty` maps to
    // `EnchantmentType::None`, so the icon table needs an entry for that family too, as a missing
    // one throws.
    return iconsInfoSo.GetBeeIcon(GetTypeByEnchantment(GetTargetEnchantment(beeData)));
}

const Sprite* SingleToneBeeModify::GetEnchantmentWindowSprite(const BeeData& beeData) const {
    return iconsInfoSo.GetWindowIcon(GetTypeByEnchantment(GetTargetEnchantment(beeData)));
}
