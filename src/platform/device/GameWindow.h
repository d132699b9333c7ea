#pragma once

#include <chrono>

#include "platform/core/Math.h"
#include "platform/device/GlSurface.h"

class Engine;
union SDL_Event;

/// The desktop window: it shows an engine's frames, and tells the engine of the pointer, the J key and the app's
/// coming and going.
class GameWindow {
public:
    /// Portrait, and as large as the reference screen where that fits. Throws when there is no display or no GL.
    explicit GameWindow(const char* title);

    /// In pixels.
    Vec2 Size() const;

    /// Steps and draws the engine until the window is closed or SIGINT or SIGTERM comes, then quits it.
    void Run(Engine& engine);

private:
    using Clock = std::chrono::steady_clock;

    void SetIcon() const;
    void Handle(const SDL_Event& event, Engine& engine);
    void HandleWindowEvent(int kind, Engine& engine);
    Vec2 ToPixel(int x, int y) const;
    void WaitForNextFrame(int frameRate);

    GlSurface surface;
    Clock::time_point nextFrame;
    bool minimised = false;
    bool closed = false;
};
