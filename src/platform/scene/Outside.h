#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Math.h"

class AudioOutput;
class FileSystem;
class HttpTransport;
struct SdkProviders;

/// The surface that the game is drawn on, in pixels from the lower left.
struct ScreenShape {
    Vec2 size{540, 960};
    /// What notches and system bars cover at the bottom and at the top.
    float bottomInset = 0;
    float topInset = 0;

    Rect SafeArea() const { return {{0, bottomInset}, {size.x, size.y - topInset}}; }
};

/// How capable the device is. The figures are only asked of a handheld.
struct DeviceSpecs {
    bool handheld = false;
    int systemMegabytes = 0;
    int graphicsMegabytes = 0;
    int processorCores = 0;
};

/// Everything that the engine knows of the world outside the program. A program fills it from its device.
struct Outside {
    std::filesystem::path assetFolder;
    std::filesystem::path dataFolder;
    std::uint64_t seed = 0;

    std::function<std::chrono::system_clock::time_point()> utcNow = std::chrono::system_clock::now;
    /// Local time minus UTC, at this moment.
    std::function<std::chrono::seconds()> utcOffset = [] { return std::chrono::seconds(0); };

    /// The system's language as a two-letter code.
    std::string language = "en";
    std::string decimalSeparator = ".";

    ScreenShape screen;
    DeviceSpecs specs;

    /// Null on a device without sound.
    std::shared_ptr<AudioOutput> audio;
    /// Null on a device without a network.
    std::shared_ptr<HttpTransport> network;
    /// Null for the disk itself.
    std::shared_ptr<FileSystem> files;
    std::shared_ptr<SdkProviders> sdks;

    /// One haptic pulse of medium strength.
    std::function<void()> rumble = [] {};
    /// Shows an http or https address in the browser.
    std::function<void(const std::string&)> openInBrowser = [](const std::string&) {};
};
