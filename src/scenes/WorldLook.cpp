/*
 * Holds a fixed table of looks and finds the one for the current world. The position in the table
 * is what ties a look to a world, and the material lists that Scenery.cpp makes from `All()`
 * follow the same order. Moving a row therefore changes which world gets it, and adding one
 * lengthens the cycle for the worlds that come after.
 */
#include "scenes/WorldLook.h"

#include "world/state/SingletoneMain.h"

namespace {

// Designated initialisers must keep the order in which `WorldLook` declares its members. The names
// are views of string literals, which last as long as the program, so a look can be copied or kept
// without care for their lifetime. Names may repeat: the desert alone has the amber comb, yet the
// others each name the honey one, so that every row is complete.
constexpr WorldLook kLooks[] = {
    {.ground = "worlds/meadow",
     .comb = "combs/honey",
     .deepWater = Color::Hex(0x2FB0DC),
     .shallowWater = Color::Hex(0x74DCEC),
     .haze = Color::Hex(0xBFE9FB),
     .zenith = Color::Hex(0x5CBCF5),
     .sun = Color::Hex(0x756645),
     .skyLight = Color::Hex(0xA3ADC7),
     .props = {"props/tree", "props/blossom_tree", "props/bush", "props/mushrooms", "props/stump"},
     .flotsam = "sea/lilies"},
    {.ground = "worlds/autumn",
     .comb = "combs/honey",
     .deepWater = Color::Hex(0x1F8FA6),
     .shallowWater = Color::Hex(0x58C4C0),
     .haze = Color::Hex(0xFFEBCB),
     .zenith = Color::Hex(0x7CBFE8),
     .sun = Color::Hex(0x756645),
     .skyLight = Color::Hex(0xA6ABC2),
     .props = {"props/maple", "props/birch", "props/pumpkins", "props/mushrooms", "props/stump"},
     .flotsam = "sea/leaves"},
    {.ground = "worlds/snow",
     .comb = "combs/honey",
     .deepWater = Color::Hex(0x2A72C4),
     .shallowWater = Color::Hex(0x5FB0EA),
     .haze = Color::Hex(0xE4F0FF),
     .zenith = Color::Hex(0x7FB2F0),
     .sun = Color::Hex(0x665E4D),
     .skyLight = Color::Hex(0xA8B3D1),
     .props = {"props/snow_pine", "props/snow_fir", "props/snowman", "props/rocks", "props/stump"},
     .flotsam = "sea/floes"},
    {.ground = "worlds/blossom",
     .comb = "combs/honey",
     .deepWater = Color::Hex(0x35BFC4),
     .shallowWater = Color::Hex(0x8CEAD8),
     .haze = Color::Hex(0xFFE9F3),
     .zenith = Color::Hex(0x86C8FA),
     .sun = Color::Hex(0x73634D),
     .skyLight = Color::Hex(0xA8ABC7),
     .props = {"props/blossom_tree", "props/tree", "props/lantern", "props/bush", "props/reeds"},
     .flotsam = "sea/lilies"},
    {.ground = "worlds/desert",
     .comb = "combs/amber",
     .deepWater = Color::Hex(0x12A8C0),
     .shallowWater = Color::Hex(0x62E2D4),
     .haze = Color::Hex(0xFFF3D6),
     .zenith = Color::Hex(0x4FB8F0),
     .sun = Color::Hex(0x7A6B4D),
     .skyLight = Color::Hex(0xA6ABBD),
     .props = {"props/palm", "props/cactus", "props/barrel_cactus", "props/rocks", "props/reeds"},
     .flotsam = "sea/shoal"},
    {.ground = "worlds/twilight",
     .comb = "combs/honey",
     .deepWater = Color::Hex(0x2B2C86),
     .shallowWater = Color::Hex(0x5558BC),
     .haze = Color::Hex(0xB79CE6),
     .zenith = Color::Hex(0x3A348F),
     .sun = Color::Hex(0x73574D),
     .skyLight = Color::Hex(0x9499C7),
     .props = {"props/moon_tree", "props/pine", "props/glowcaps", "props/lantern", "props/rocks"},
     .flotsam = "sea/lilies"},
};

}  // namespace

// The span looks into the constant table, so it stays valid and costs no copy.
std::span<const WorldLook> WorldLook::All() { return kLooks; }

const WorldLook& WorldLook::Current() {
    // Worlds count from 1 and the table from 0. World 1 takes row 0, world 5 the desert in row 4,
    // world 6 row 5, and world 7 begins again at row 0. The remainder keeps the index inside the
    // table however far the player gets.
    return kLooks[static_cast<std::size_t>(SingletoneMain::Stats().World() - 1) % std::size(kLooks)];
}
