#pragma once

#include <optional>

#include "meta/gacha/GachaConfigSO.h"

namespace Tolvex {

/// A box that is ready to be drawn from: each entry comes up in proportion to its weight.
class GachaBox {
public:
    void InitBoxWithData(const BoxData& data);

    /// None, and an error, for a box without entries.
    std::optional<Item> GenerateReward() const;
    ItemList OpenBox(int count) const;
    /// Each distinct reward with the widest range of its amount; none for a box without entries.
    std::optional<ItemList> GetPossibleRewards() const;

    std::string UID;
    std::int64_t TotalWeight = 0;
    /// Here `Weight` is the running total up to and including the entry.
    std::vector<GachaItem> InnerRewardList;
};

}  // namespace Tolvex
