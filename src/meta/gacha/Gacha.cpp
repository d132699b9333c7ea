/*
 * Turns the boxes of a configuration into boxes that can be drawn from, and finds them by
 * identifier for each request. A multi box goes through `OpenBox` for each box it names, and the
 * results are joined in one list.
 */
#include "meta/gacha/Gacha.h"

#include "platform/core/Random.h"

namespace Tolvex {

void Gacha::Init(const GachaConfigSO& config) {
    MultiBoxes = config.MultiBoxes;
    // Lets a second `Init` replace the boxes instead of adding to them.
    GachaBoxes.clear();
    for (const BoxData& data : config.Boxes) GachaBoxes.emplace_back().InitBoxWithData(data);
}

std::optional<ItemList> Gacha::OpenBox(std::string_view boxUid, int count) const {
    const GachaBox* box = FindByField(GachaBoxes, &GachaBox::UID, boxUid);
    // A box that exists but has no entries gives an empty list, not none.
    return box ? std::optional(box->OpenBox(count)) : std::nullopt;
}

std::optional<ItemList> Gacha::GetPossibleReward(std::string_view boxUid) const {
    const GachaBox* box = FindByField(GachaBoxes, &GachaBox::UID, boxUid);
    return box ? box->GetPossibleRewards() : std::nullopt;
}

ItemList Gacha::OpenMultiBox(std::string_view uid) const {
    ItemList rewards;
    const GachaMultiBox* multiBox = GetMultiBox(uid);
    if (!multiBox) return rewards;
    for (const Item& box : multiBox->GachaBoxes) {
        if (const auto drawn = OpenBox(box.UID, Random::Range(box.Amount, box.MaxAmount))) {
            rewards.insert(rewards.end(), drawn->begin(), drawn->end());
        }
    }
    return rewards;
}

}  // namespace Tolvex
