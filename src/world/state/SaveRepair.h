#pragma once

#include <set>
#include <string_view>

struct GameplayStats;

/// Turns a progress record that was read but makes no sense into one that can be played, keeping whatever is sound.
/// A field with cells missing is emptied, so that the level start generates a new one.
///
/// Answers what was wrong. For a record that the game itself has saved that is nothing, and the record is unchanged.
std::set<std::string_view> RepairProgress(GameplayStats& stats);
