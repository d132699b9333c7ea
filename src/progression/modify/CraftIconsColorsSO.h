#pragma once

#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "world/records/BeeKinds.h"

class Sprite;

/// The sprites are given by their addresses.
struct IconColorRare {
    BeeRareType rareType = BeeRareType::Common;
    /// The frame in the rarity's colour.
    std::string colorIcon;
    std::string BeeIcon;
    std::string GrayIcon;
};
BOOST_DESCRIBE_STRUCT(IconColorRare, (), (rareType, colorIcon, BeeIcon, GrayIcon))

/// The sprites of each rarity. A rarity that is not listed has none.
struct CraftIconsColorsSO {
    const Sprite* GetColor(BeeRareType rare) const { return SpriteOf(rare, &IconColorRare::colorIcon); }
    const Sprite* GetBeeImage(BeeRareType rare) const { return SpriteOf(rare, &IconColorRare::BeeIcon); }
    const Sprite* GetGrayBeeImage(BeeRareType rare) const { return SpriteOf(rare, &IconColorRare::GrayIcon); }

    std::vector<IconColorRare> Sprites;

private:
    const Sprite* SpriteOf(BeeRareType rare, std::string IconColorRare::*address) const;
};
BOOST_DESCRIBE_STRUCT(CraftIconsColorsSO, (), (Sprites))
