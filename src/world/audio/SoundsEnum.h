/*
 * Names the sound effects that the sound table maps to clips, and describes them to Boost for
 * reflection.
 */
#pragma once

#include <boost/describe/enum.hpp>

/// The game's sound effects.
enum class SoundsEnum {
    Button,
    TeleportEnter,
    GetHoneyFromBase,
    OpenEgg,
    FlowerGet,
    NotEnoughHoney,
    Win,
    EggShake,
    BeeMergeParticle,
    BeeMergeShow,
    SelectBeeOnMergePlatform,
    OpenPanel,
    /// No sound.
    empty = 999,
};
// A new sound must be added here too, or reflection will not know it.
BOOST_DESCRIBE_ENUM(SoundsEnum, Button, TeleportEnter, GetHoneyFromBase, OpenEgg, FlowerGet, NotEnoughHoney, Win,
                    EggShake, BeeMergeParticle, BeeMergeShow, SelectBeeOnMergePlatform, OpenPanel, empty)
