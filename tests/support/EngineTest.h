#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"

/// Runs the real engine with a hand-stepped clock, a seed and a temporary data folder.
/// An error that is logged and not claimed with `TakeErrors` fails the test.
class EngineTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    EngineTest();
    ~EngineTest() override;

    /// Ends the engine without telling anyone that the app quits, and starts a new one from `outside`.
    void Restart();

    void Step(int frames = 1);
    /// Steps through that much real time.
    void Pass(float seconds);

    /// The errors logged since the last call.
    std::vector<std::string> TakeErrors();
    /// How many logged lines, of any level, hold `text`.
    int TimesLogged(std::string_view text) const;

    /// Swaps the shipped assets for a folder of this test's own, and writes one file there.
    void WriteAsset(const std::string& name, std::string_view content);

    /// What the next `Restart` hands to the engine.
    Outside outside;
    /// The calendar clock. It moves only when a test sets it.
    std::chrono::system_clock::time_point utcNow;
    std::filesystem::path scratchFolder;
    std::unique_ptr<Engine> engine;

private:
    std::vector<std::string> lines, errors;
    Log::Sink outerSink;
};
