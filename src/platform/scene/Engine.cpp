/*
 * Drives the game one frame at a time: the clocks move first, then systems, component calls and
 * scheduled work take turns in a fixed order. Scene loads and destruction asked for during a frame
 * are stored and carried out near its end, when the updates are over.
 */
#include "platform/scene/Engine.h"

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/scene/LifeCycle.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scheduler.h"

Engine::Engine(Outside outside)
    : outside(std::move(outside)), lifeCycle(std::make_unique<LifeCycle>()), scheduler(std::make_unique<Scheduler>()) {
    // A throw from a constructor runs no destructor, so the engine that is already running stays
    // current.
    if (current) throw std::logic_error("Only one engine can run at a time");
    current = this;
    Time::state = {};
    // The parameter of the same name has been moved from, hence `this->`.
    Random::Source() = RandomSource(this->outside.seed);
}

Engine::~Engine() {
    // Components go before the systems and `current`, so their last calls can still reach both.
    lifeCycle->UnloadScene(/*withKeptObjects=*/true);
    scheduler->Sweep();
    lifeCycle->FreeDestroyed();
    // A system that fetches another in its constructor is listed after it, so newest first
    // destroys the user before what it uses.
    while (!systems.empty()) {
        const std::unique_ptr<System> newest = std::move(systems.back());
        systems.pop_back();
    }
    current = nullptr;
}

void Engine::ThrowNoEngine() { throw std::logic_error("No engine is running"); }

System& Engine::Adopt(std::unique_ptr<System> system) { return *systems.emplace_back(std::move(system)); }

void Engine::LoadScene(int index) {
    if (index < 0 || index >= std::ssize(scenes)) return Log::Error(fmt::format("There is no scene {}", index));
    requestedScene = index;
}

void Engine::Step(float realSeconds) {
    AdvanceClocks(realSeconds);
    RunSystems(Phase::Input);
    // Before the updates, so that a component's `OnStart` comes ahead of its first `OnUpdate`.
    lifeCycle->RunStarts();
    if (!overlay) RunSystems(Phase::Triggers);
    lifeCycle->RunUpdates();
    scheduler->RunDelayedCalls();
    scheduler->RunRoutines();
    RunSystems(Phase::Tweens);
    if (!overlay) RunSystems(Phase::Agents);
    RunSystems(Phase::Completions);
    lifeCycle->RunLateUpdates();
    scheduler->RunEndOfFrameRoutines();
    lifeCycle->RunDestruction();
    LoadRequestedScene();
    scheduler->Sweep();
    lifeCycle->FreeDestroyed();
    RunSystems(Phase::Present);
}

void Engine::AdvanceClocks(float realSeconds) {
    Time::State& time = Time::state;
    // A stall of 0.5 s counts as 0.1 s, which at scale 0.5 moves game time by 0.05 s. Real time
    // also runs on behind an overlay.
    time.realDelta = std::clamp(realSeconds, 0.0f, kLongestFrame);
    time.delta = overlay ? 0 : time.realDelta * time.scale;
    time.realNow += time.realDelta;
    time.now += time.delta;
    ++time.frame;
}

void Engine::RunSystems(Phase phase) {
    // By index: a system may be the first to use another.
    for (std::size_t i = 0; i < systems.size(); ++i) Log::Guarded([&] { systems[i]->Run(phase); });
}

void Engine::LoadRequestedScene() {
    if (!requestedScene) return;
    // Taken out before any call is made, so a load requested by a last call or by `SceneLoaded`
    // waits for the next frame's end.
    const int index = *std::exchange(requestedScene, std::nullopt);
    lifeCycle->UnloadScene(/*withKeptObjects=*/false);
    // The old scene's memory goes first, so that two scenes are never held at once.
    scheduler->Sweep();
    lifeCycle->FreeDestroyed();
    // Index and load time are set before building, so `OnCreate` already reads the new ones.
    sceneIndex = index;
    Time::state.sceneLoadedAt = Time::Now();
    lifeCycle->BuildScene(scenes[index]);
    Log::Guarded([&] { SceneLoaded.Raise(index); });
}

void Engine::SetPaused(bool value) {
    if (std::exchange(paused, value) == value) return;
    lifeCycle->Broadcast([value](Component& component) { component.OnApplicationPause(value); });
    for (std::size_t i = 0; i < systems.size(); ++i) Log::Guarded([&] { systems[i]->OnPause(value); });
}

void Engine::Quit() {
    // Set before the calls, so a component that quits again from `OnApplicationQuit` starts no
    // second round.
    if (std::exchange(hasQuit, true)) return;
    lifeCycle->Broadcast([](Component& component) { component.OnApplicationQuit(); });
    for (std::size_t i = 0; i < systems.size(); ++i) Log::Guarded([&] { systems[i]->OnQuit(); });
}

void Engine::HoldGameBehind(SceneObject& object) { overlay = object; }

// Needs a living overlay, which `IsHeld` tests first.
bool Engine::WithinOverlay(const SceneObject& object) const { return object.IsWithin(*overlay); }
