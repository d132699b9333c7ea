#pragma once

#include <span>

class StagedGame;

/// Something that the player can have before their eyes: a place under either camera, or a screen.
struct View {
    const char* name;
    /// Brings it up, from the start of a world.
    void (*show)(StagedGame& game);
    int bots = 50;
};

std::span<const View> AllViews();
