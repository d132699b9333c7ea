#include "scenes/GameScenes.h"

#include "platform/scene/Engine.h"
#include "scenes/LoadingScreen.h"

void AddGameScenes(Engine& engine) {
    engine.AddScene([] { BuildLoadingScreen(); });
    engine.LoadScene(0);
}
