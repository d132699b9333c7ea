#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Outside.h"
#include "platform/scene/System.h"

class LifeCycle;
class SceneObject;
class Scheduler;

/// The frame loop with its scenes and systems. One exists at a time; a program makes it, steps it and draws it.
class Engine {
public:
    using SceneBuilder = std::function<void()>;

    /// A stall longer than this counts as this long, in seconds.
    static constexpr float kLongestFrame = 0.1f;

    explicit Engine(Outside outside);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Throws when there is none.
    static Engine& Current() {
        if (!current) ThrowNoEngine();
        return *current;
    }

    /// The one system of that type.
    template <class T>
    static T& Get() {
        static Ref<T> system;
        if (!system) system = static_cast<T&>(Current().Adopt(std::make_unique<T>()));
        return *system;
    }

    Outside& GetOutside() { return outside; }
    LifeCycle& GetLifeCycle() { return *lifeCycle; }
    Scheduler& GetScheduler() { return *scheduler; }

    /// Scenes are numbered in the order in which they are added, from 0.
    void AddScene(SceneBuilder build) { scenes.push_back(std::move(build)); }
    /// Replaces the current scene at the end of the frame.
    void LoadScene(int index);
    /// -1 before the first load.
    int SceneIndex() const { return sceneIndex; }
    /// Raised with the scene's index once its objects have been created.
    Event<int> SceneLoaded;

    /// Runs one frame, up to drawing.
    void Step(float realSeconds);

    /// The app has left the foreground, or is back.
    void SetPaused(bool value);
    /// Tells every component and system that the app ends. Only the first call counts.
    void Quit();

    /// While `overlay` lives, game time stands still and only the objects within it are updated: the game waits
    /// behind something that is not part of it, such as an advertisement.
    void HoldGameBehind(SceneObject& overlay);
    /// Null while the game runs.
    SceneObject* Overlay() const { return overlay.Get(); }
    bool IsHeld(const SceneObject& object) const { return overlay && !WithinOverlay(object); }

    int TargetFrameRate() const { return targetFrameRate; }
    void SetTargetFrameRate(int value) { targetFrameRate = value; }
    /// When false, the screen dims as the system's settings say.
    bool KeepsScreenAwake() const { return keepsScreenAwake; }
    void SetKeepsScreenAwake(bool value) { keepsScreenAwake = value; }

private:
    [[noreturn]] static void ThrowNoEngine();
    System& Adopt(std::unique_ptr<System> system);
    bool WithinOverlay(const SceneObject& object) const;
    void AdvanceClocks(float realSeconds);
    void RunSystems(Phase phase);
    void LoadRequestedScene();

    static inline Engine* current = nullptr;

    Outside outside;
    std::vector<std::unique_ptr<System>> systems;
    std::unique_ptr<LifeCycle> lifeCycle;
    std::unique_ptr<Scheduler> scheduler;
    std::vector<SceneBuilder> scenes;
    std::optional<int> requestedScene;
    int sceneIndex = -1;
    Ref<SceneObject> overlay;
    int targetFrameRate = 60;
    bool keepsScreenAwake = false;
    bool paused = false;
    bool hasQuit = false;
};
