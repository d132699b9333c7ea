/*
 * Gives each test an engine with a scratch data folder, a settable calendar clock and a fixed
 * seed, and turns unclaimed error logs into failures. The constructor hooks the log before it
 * creates the engine, so start-up messages are caught too. Game time then advances in fixed frames
 * through `Step`, which `Pass` uses as well.
 */
#include "support/EngineTest.h"

#include <cstdlib>
#include <fstream>

namespace fs = std::filesystem;
using namespace std::chrono;

EngineTest::EngineTest() : utcNow(sys_days(2025y / June / 15) + 12h) {
    outerSink = Log::SetSink([this](Log::Level level, std::string_view message) {
        lines.emplace_back(message);
        if (level == Log::Level::Error) errors.emplace_back(message);
    });

    std::string pattern = fs::temp_directory_path() / "glimmerfen-test-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("No temporary folder");
    scratchFolder = pattern;

    outside.assetFolder = fs::read_symlink("/proc/self/exe").parent_path() / "assets";
    outside.dataFolder = scratchFolder / "data";
    outside.seed = 1;
    outside.utcNow = [this] { return utcNow; };
    fs::create_directories(outside.dataFolder);
    Restart();
}

EngineTest::~EngineTest() {
    // The engine goes first, while the sink still records, so errors logged during shutdown count
    // as well. The sink captures `this` and must be replaced before the members die.
    engine.reset();
    Log::SetSink(outerSink);
    EXPECT_THAT(errors, testing::IsEmpty()) << "Errors were logged that the test did not expect";
    std::error_code ignored;
    fs::remove_all(scratchFolder, ignored);
}

void EngineTest::Restart() {
    // Assigning the new engine directly would construct it while the old one still lived.
    engine.reset();
    engine = std::make_unique<Engine>(outside);
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine->Step(kFrame);
}

// Rounding to the nearest frame keeps float error from losing one: 0.2 s gives 12 frames.
void EngineTest::Pass(float seconds) { Step(static_cast<int>(std::lround(seconds / kFrame))); }

std::vector<std::string> EngineTest::TakeErrors() { return std::exchange(errors, {}); }

int EngineTest::TimesLogged(std::string_view text) const {
    return static_cast<int>(std::ranges::count_if(lines, [&](auto& line) { return line.find(text) != line.npos; }));
}

void EngineTest::WriteAsset(const std::string& name, std::string_view content) {
    // Changes both the running engine's settings and those for the next `Restart`.
    outside.assetFolder = engine->GetOutside().assetFolder = scratchFolder / "assets";
    const fs::path path = outside.assetFolder / name;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}
