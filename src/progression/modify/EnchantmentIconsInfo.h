#pragma once

#include <string>

#include <boost/describe/class.hpp>

#include "framework/core/SerializableDictionary.h"
#include "platform/core/Color.h"
#include "platform/render/Sprite.h"
#include "world/records/BeeKinds.h"

/// The sprites are given by their addresses.
struct EnchantmentIcon {
    std::string WindowIcon;
    Color LabelColor;
    /// The badge on a bee's grid icon.
    std::string BeeIcon;
};
BOOST_DESCRIBE_STRUCT(EnchantmentIcon, (), (WindowIcon, LabelColor, BeeIcon))

/// The look of each family of enchantments. Asking for a family that it lacks throws.
struct EnchantmentIconsInfo {
    Color GetLabelColor(EnchantmentType type) const { return iconInfos[type].LabelColor; }
    const Sprite* GetBeeIcon(EnchantmentType type) const { return Sprite::Load(iconInfos[type].BeeIcon); }
    const Sprite* GetWindowIcon(EnchantmentType type) const { return Sprite::Load(iconInfos[type].WindowIcon); }

    SerializableDictionary<EnchantmentType, EnchantmentIcon> iconInfos;
};
BOOST_DESCRIBE_STRUCT(EnchantmentIconsInfo, (), (iconInfos))
