#pragma once

#include "meta/gacha/GachaBox.h"
#include "platform/scene/Component.h"

namespace Tolvex {

/// Draws rewards from the boxes of a configuration.
class Gacha final : public Component {
public:
    void Init(const GachaConfigSO& config);

    /// None when there is no such box.
    std::optional<ItemList> OpenBox(std::string_view boxUid, int count) const;
    std::optional<ItemList> GetPossibleReward(std::string_view boxUid) const;

    /// Empty when there is no such multi box; boxes that are missing add nothing.
    ItemList OpenMultiBox(std::string_view uid) const;
    const GachaMultiBox* GetMultiBox(std::string_view uid) const { return FindMultiBox(MultiBoxes, uid); }

    std::vector<GachaMultiBox> MultiBoxes;
    std::vector<GachaBox> GachaBoxes;
};

}  // namespace Tolvex
