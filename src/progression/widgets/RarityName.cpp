/*
 * Builds the text key from the enumerator's name in capitals, so Epic looks up SID_EPIC, and
 * renaming an enumerator changes its key.
 */
#include "progression/widgets/RarityName.h"

#include <cctype>

#include "framework/core/Locale.h"
#include "platform/core/EnumNames.h"

std::string RarityName(BeeRareType rarity) {
    std::string key = "SID_";
    for (const unsigned char letter : EnumName(rarity)) key += static_cast<char>(std::toupper(letter));
    return Tolvex::Locale::GetText(key);
}
