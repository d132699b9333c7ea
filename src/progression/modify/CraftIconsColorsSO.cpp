/*
 * Finds the first entry for a rarity and loads the sprite whose address the member pointer picks,
 * so that the public getters share one search.
 */
#include "progression/modify/CraftIconsColorsSO.h"

#include <algorithm>

#include "platform/render/Sprite.h"

const Sprite* CraftIconsColorsSO::SpriteOf(BeeRareType rare, std::string IconColorRare::*address) const {
    const auto found = std::ranges::find(Sprites, rare, &IconColorRare::rareType);
    return found == Sprites.end() ? nullptr : Sprite::Load(*found.*address);
}
