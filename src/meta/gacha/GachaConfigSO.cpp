/*
 * Indexes the boxes by identifier after loading, while multi boxes are searched for in their list.
 */
#include "meta/gacha/GachaConfigSO.h"

#include "platform/core/Log.h"

namespace Tolvex {

void GachaConfigSO::OnLoaded() {
    if (Boxes.empty()) return Log::Error("GACHA boxes config is empty!");
    Table.clear();
    // `try_emplace` leaves an existing key as it is.
    for (const BoxData& box : Boxes) Table.try_emplace(box.BoxUID, box);
}

const GachaMultiBox* GachaConfigSO::GetMultiBox(std::string_view uid) const { return FindMultiBox(MultiBoxes, uid); }

const GachaMultiBox* FindMultiBox(const std::vector<GachaMultiBox>& multiBoxes, std::string_view uid) {
    // An empty identifier could otherwise match a multi box whose own is empty.
    return uid.empty() ? nullptr : FindByField(multiBoxes, &GachaMultiBox::UID, uid);
}

}  // namespace Tolvex
