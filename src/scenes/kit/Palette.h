#pragma once

#include <array>
#include <string_view>

#include "platform/core/Color.h"
#include "world/records/BeeKinds.h"

namespace kit {

inline constexpr Color kInk = Color::Hex(0x4A2C14);
/// For secondary text; it still reads at 4.5:1 on cream.
inline constexpr Color kSoftInk = Color::Hex(0x7D5730);
inline constexpr Color kCream = Color::Hex(0xFFF6DF);
inline constexpr Color kHoney = Color::Hex(0xFFB81F);
inline constexpr Color kBuy = Color::Hex(0x3E9B35);
inline constexpr Color kAdvertisement = Color::Hex(0x2478D4);

/// By `RarityIndex`.
inline constexpr std::array<Color, kRarityCount> kRarityColors = {
    Color::Hex(0xC9B99A), Color::Hex(0x6CC24A), Color::Hex(0x3FA2F2), Color::Hex(0xA55CF0),
    Color::Hex(0xFF9A1F), Color::Hex(0xF2496B), Color::Hex(0xFFE98A), Color::Hex(0x35E0D0),
};

/// The currencies' sprites, which are also `<sprite=0>`, `<sprite=1>` and `<sprite=2>` in a text.
inline constexpr std::string_view kPollenIcon = "icons/pollen";
inline constexpr std::string_view kHoneyIcon = "icons/honey";
inline constexpr std::string_view kCrystalIcon = "icons/crystal";

}  // namespace kit
