/*
 * Finds a box template by its identifier with a linear search, where the first match wins.
 */
#include "meta/lootboxes/LootBoxConfigSO.h"

#include <cctype>

namespace Tolvex {

const FLootBox* LootBoxConfigSO::GetBox(std::string_view uid) const {
    if (uid.empty()) return nullptr;
    // The parameters are unsigned because `std::toupper` is undefined for negative `char` values.
    const auto sameLetter = [](unsigned char a, unsigned char b) { return std::toupper(a) == std::toupper(b); };
    for (const FLootBox& box : LootBoxes) {
        if (std::ranges::equal(box.UID, uid, sameLetter)) return &box;
    }
    return nullptr;
}

}  // namespace Tolvex
