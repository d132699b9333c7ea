/*
 * Turns a placement into text by way of its enumerator's name, so `open_egg` becomes "open_egg".
 */
#include "services/ads/PlacementType.h"

#include "platform/core/EnumNames.h"

// Boost.Describe knows only the enumerators listed here, so a new one must be added to this list
// as well.
BOOST_DESCRIBE_ENUM(PlacementType, get_golden_flower, get_multiply_honey, get_super_bee, open_egg, open_chest,
                    unblock_cart, update_player_speed, update_conversion_rate, update_worker_speed,
                    update_worker_capacity, reject_open_chest, reject_unblock_cart, next_world, open_egg_honey,
                    ignore_egg_ad, cooldown_open_cells, reject_golden_flower, reject_multiply_honey, reject_super_bee,
                    merge_three_bee, screen, end_merge, upgrade_crafted_bee)

std::string PlacementName(PlacementType placement) { return EnumName(placement); }
