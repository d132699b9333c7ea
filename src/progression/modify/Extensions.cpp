/*
 * Names new bees by the clock and picks the enchantments that a merged bee inherits.
 */
#include "progression/modify/Extensions.h"

#include <algorithm>

#include "platform/core/DateTime.h"
#include "platform/core/Log.h"

namespace Extensions {

std::string GetBeeBotName() { return "beeBot" + DateTime::Now().Format("yy-MM-dd hh:mm:ss"); }

void SetMergedEnchantment(BeeData& bee, std::span<const BeeDataPtr> mergedBees) {
    Log::Info("<color = red>SetMergedEnchantment</color>");
    // `mergedBees` must not be empty, since the found element is dereferenced. Of levels 2, 4 and
    // 4 the second bee wins.
    const BeeData& first = **std::ranges::max_element(mergedBees, {}, &BeeData::EchantLevel1);
    bee.Enchantment1 = first.Enchantment1;
    bee.EchantLevel1 = first.EchantLevel1;
    // Judged apart from the first slot, so the two enchantments can come from different bees.
    const BeeData& second = **std::ranges::max_element(mergedBees, {}, &BeeData::EchantLevel2);
    bee.Enchantment2 = second.Enchantment2;
    bee.EchantLevel2 = second.EchantLevel2;
}

}  // namespace Extensions
