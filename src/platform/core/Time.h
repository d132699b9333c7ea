#pragma once

#include <cstdint>

/// Which of the two clocks below a wait or a delay runs on.
enum class Clock { Game, Real };

/// The clocks of the frame loop, in seconds. Game time runs at the time scale; real time ignores it.
class Time {
public:
    static float Delta() { return state.delta; }
    static float RealDelta() { return state.realDelta; }
    /// Since the engine started.
    static double Now() { return state.now; }
    static double RealNow() { return state.realNow; }
    /// Game time since the current scene was loaded.
    static float SinceSceneLoad() { return static_cast<float>(state.now - state.sceneLoadedAt); }
    static std::uint64_t Frame() { return state.frame; }

    /// A new scale counts from the next frame.
    static float Scale() { return state.scale; }
    static void SetScale(float scale) { state.scale = scale; }

private:
    friend class Engine;

    struct State {
        float delta = 0, realDelta = 0, scale = 1;
        double now = 0, realNow = 0, sceneLoadedAt = 0;
        std::uint64_t frame = 0;
    };
    static State state;
};

inline Time::State Time::state;
