#pragma once

class Engine;

/// Gives the engine the game's scenes, and asks for the first of them.
void AddGameScenes(Engine& engine);
