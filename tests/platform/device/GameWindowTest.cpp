/*
 * Runs the real window loop on SDL's offscreen driver and feeds it events through SDL's own queue.
 * An actor in the scene plays a script, one step a frame: a step pushes events, and the next one
 * checks what became of them. Run() returns only when a step asks to quit, so each script has to
 * end with that.
 */
#include "platform/device/GameWindow.h"

#include <csignal>
#include <thread>

#include <SDL.h>

#include "platform/ui/Input.h"
#include "support/EngineTest.h"

namespace {

using namespace std::chrono_literals;

// SDL copies the event into its queue, so the local one may go.
void Push(SDL_Event event) { SDL_PushEvent(&event); }
void PushWindowEvent(SDL_WindowEventID kind) {
    Push({.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(kind)}});
}

/// Plays one step of its script in each frame, and writes down what the app is told.
class Actor final : public Component {
public:
    std::deque<std::function<void()>> script;
    std::vector<std::string> told;

private:
    void OnUpdate() override {
        if (script.empty()) return;
        // The step stays in the queue while it runs; popping it first would destroy the function
        // being called.
        script.front()();
        script.pop_front();
    }
    void OnApplicationPause(bool paused) override { told.push_back(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { told.push_back("quit"); }
};

class GameWindowTest : public EngineTest {
protected:
    // Has to be set before a GameWindow is made, as SDL picks its driver when video starts.
    GameWindowTest() { setenv("SDL_VIDEODRIVER", "offscreen", 1); }
    ~GameWindowTest() override { unsetenv("SDL_VIDEODRIVER"); }

    Actor& actor = SceneObject::Create("Actor").Add<Actor>();
};

TEST_F(GameWindowTest, ReportsThePointerFromTheLowerLeftAndTheJKey) {
    GameWindow window("Test");
    const Input& input = Engine::Get<Input>();
    actor.script = {
        [] {
            Push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 10, .y = 20}});
            // Letting go of the right button must not count as releasing the left one.
            Push({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_RIGHT}});
            Push({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_j}}});
        },
        [&] {
            EXPECT_TRUE(input.PointerDown());
            EXPECT_TRUE(input.JKeyHeld());
            // SDL counts y downwards from the top. The half moves the point to the middle of its
            // pixel.
            EXPECT_EQ(input.PointerPosition(), Vec2(10.5f, window.Size().y - 20.5f));
            Push({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT}});
        },
        [&] {
            EXPECT_FALSE(input.PointerDown());
            // SDL turns this signal into a quit event, so the loop ends in order and the actor is
            // told.
            std::raise(SIGTERM);
        },
    };
    window.Run(*engine);
    EXPECT_TRUE(actor.script.empty());
    EXPECT_THAT(actor.told, testing::ElementsAre("quit"));
}

TEST_F(GameWindowTest, FramesGoOnWithoutFocusAndStopWhileMinimised) {
    GameWindow window("Test");
    std::atomic<bool> restored = false;
    // Declared after the flag, so its thread is joined before the flag goes.
    std::jthread user;
    actor.script = {
        [] { PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST); },
        [] { PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED); },
        [&] {
            PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
            // No frame runs while the window is minimised, so no script step could restore it;
            // another thread has to. The flag is raised before the event, so a next step that
            // finds it unset ran too early.
            user = std::jthread([&] {
                std::this_thread::sleep_for(200ms);
                restored = true;
                PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
            });
        },
        [&] {
            EXPECT_TRUE(restored);
            Push({.type = SDL_QUIT});
        },
    };
    window.Run(*engine);
    EXPECT_THAT(actor.told, testing::ElementsAre("pause", "resume", "pause", "resume", "quit"));
}

}  // namespace
