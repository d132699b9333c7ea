// The game, driven by a script on standard input instead of a window. See docs/playtest.md.

#include <cinttypes>
#include <cstdio>
#include <iostream>
#include <span>

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/device/Desktop.h"
#include "platform/scene/Engine.h"
#include "playtest/Finger.h"
#include "playtest/QuietNetwork.h"
#include "playtest/Script.h"
#include "scenes/GameScenes.h"

namespace {

constexpr const char* kUsage = "usage: playtest --data DIR [--seed N] [--size 540x960] [--language en|ru]";

/// False when the option is unknown or its value is not one that it takes.
bool ApplyOption(Outside& outside, std::string_view option, const char* value) {
    constexpr int kLargestSide = 8192;
    char rest = 0;
    if (option == "--data") {
        outside.dataFolder = value;
        return true;
    }
    // The trailing %c catches anything after the number: "12" reads one item and passes, "12x"
    // reads two and is refused.
    if (option == "--seed") return std::sscanf(value, "%" SCNu64 "%c", &outside.seed, &rest) == 1;
    if (option == "--size") {
        int width = 0, height = 0;
        // Five digits at most per side keep the numbers within an int. The size is stored before
        // it is checked, which does not matter because the caller gives up on a refusal.
        const bool read = std::sscanf(value, "%5dx%5d%c", &width, &height, &rest) == 2;
        outside.screen.size = {width, height};
        return read && std::min(width, height) > 0 && std::max(width, height) <= kLargestSide;
    }
    if (option == "--language") {
        outside.language = value;
        outside.decimalSeparator = outside.language == "ru" ? "," : ".";
        return outside.language == "en" || outside.language == "ru";
    }
    return false;
}

Outside OutsideFor(std::span<char*> arguments) {
    Outside outside{.assetFolder = Desktop::AssetFolder(), .seed = 1, .network = std::make_shared<QuietNetwork>()};
    // The calendar keeps pace with the frames, which pass much faster than the wall clock.
    outside.utcNow = [start = std::chrono::system_clock::now()] {
        // The start is captured once and the engine's seconds are added: 2.5 of them make 2500
        // milliseconds.
        return start + std::chrono::milliseconds(std::llround(Time::RealNow() * 1000));
    };
    for (std::size_t i = 0; i < arguments.size(); i += 2) {
        // Options come in pairs, so a last one without a value is refused before anything reads
        // past the end. A repeated option overrides the earlier one.
        if (i + 1 == arguments.size() || !ApplyOption(outside, arguments[i], arguments[i + 1])) {
            throw std::runtime_error(kUsage);
        }
    }
    if (outside.dataFolder.empty()) throw std::runtime_error(kUsage);
    return outside;
}

void RunScript(Engine& engine) {
    // The engine moves only when the finger steps it, so no game time passes between commands.
    Finger finger([&] { engine.Step(Finger::kFrameSeconds); });
    Script script(finger, std::cout);
    int number = 1;
    // Blank lines and remarks are counted too, so the number in an error matches the script. The
    // first failure ends the run, and Quit is then not reached.
    for (std::string line; std::getline(std::cin, line); ++number) {
        try {
            script.Run(line);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("line {} ({}): {}", number, line, error.what()));
        }
    }
    engine.Quit();
}

}  // namespace

int main(int argc, char** argv) {
    // Set before the engine exists, so that its first messages are caught. They share the stream
    // with the script's output.
    Log::SetSink(
        [](Log::Level level, std::string_view line) { std::cout << Log::NameOf(level) << ": " << line << '\n'; });
    try {
        Engine engine(OutsideFor({argv + 1, argv + argc}));
        // The scenes must be there before the script runs, as its boot command waits for the
        // level.
        AddGameScenes(engine);
        RunScript(engine);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << error.what() << '\n';
        return 1;
    }
}
