#pragma once

#include <filesystem>
#include <memory>

#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "playtest/Finger.h"

/// The whole game with its real scenes, stepped by hand on a temporary data folder, for measuring. It starts as a
/// player who is past the tutorials and owns that many bots, of every rarity and a third of them enchanted.
/// A logged error makes the step after it throw: figures of a broken game are worth nothing.
class StagedGame {
public:
    explicit StagedGame(int bots);
    ~StagedGame();

    /// Opens every cell, and lets the bots spread over the field.
    void OpenWholeField();
    /// Puts the player's bee on a cell where it sets nothing off, and lets the camera follow.
    void GoToMiddleOfField();
    /// Ends the world as entering the portal does, and asks for the next one, which loads within a second.
    void LeaveWorld();
    /// Until the loading screen has gone.
    void WaitForLevel();

    void Step();
    const std::filesystem::path& DataFolder() const { return dataFolder; }

    Finger finger{[this] { Step(); }};

private:
    std::filesystem::path dataFolder;
    Log::Sink outerSink;
    std::string error;
    std::unique_ptr<Engine> engine;
};
