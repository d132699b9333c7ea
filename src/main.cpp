/*
 * Opens the window, builds the engine on the desktop's services, adds the scenes and runs them,
 * turning an exception into a message and a failing exit code.
 */
#include <cstdio>
#include <cstdlib>
#include <exception>

#include <fmt/format.h>

#include "platform/device/Desktop.h"
#include "platform/device/GameWindow.h"
#include "platform/scene/Engine.h"
#include "scenes/GameScenes.h"

int main() {
    try {
        Outside outside = Desktop::MakeOutside("glimmerfen");
        GameWindow window("Glimmerfen");
        // Has to be set before `outside` is moved into the engine.
        outside.screen.size = window.Size();

        Engine engine(std::move(outside));
        AddGameScenes(engine);
        window.Run(engine);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "Glimmerfen cannot run. {}\n", error.what());
        return EXIT_FAILURE;
    }
}
