/*
 * Opens the game's window and runs its frame loop. Each round handles the waiting events, steps
 * the engine, draws, swaps the buffers and sleeps until the next frame is due. The event handlers
 * talk to the loop through `minimised` and `closed`, which it reads after the events, so a frame
 * is neither stepped nor drawn once either is set.
 */
#include "platform/device/GameWindow.h"

#include <thread>

#include <SDL.h>

#include "platform/device/GlRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Input.h"

namespace {

const glm::ivec2 kFullSize{540, 960};
const glm::ivec2 kSmallestSize{180, 320};
/// What a title bar and a margin need of the desktop's height.
constexpr int kRoomForFrame = 48;
constexpr int kIconSize = 128;
/// A minimised window looks for events this often. SDL's own wait would look every millisecond with some drivers,
/// and whenever a game pad is open.
constexpr std::chrono::milliseconds kMinimisedNap(200);

}  // namespace

GameWindow::GameWindow(const char* title) : surface(GlSurface::Kind::Desktop, title, kFullSize) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    // The click that brings the window to the front also counts as a press in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_StopTextInput();
    SDL_GL_SetSwapInterval(1);

    SDL_Window* window = surface.Handle();
    SDL_SetWindowMinimumSize(window, kSmallestSize.x, kSmallestSize.y);
    SDL_Rect desktop;
    // When the desktop's size is unknown, the window keeps its full size.
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &desktop) != 0) return;
    if (desktop.h >= kFullSize.y && desktop.w >= kFullSize.x) return;

    // The tighter side decides. On a 1280 by 768 desktop the height is min(768 - 48, 1280 * 960 /
    // 540) = min(720, 2275) = 720, and the width 720 * 540 / 960 = 405.
    const int height = std::min(desktop.h - kRoomForFrame, desktop.w * kFullSize.y / kFullSize.x);
    SDL_SetWindowSize(window, height * kFullSize.x / kFullSize.y, height);
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

Vec2 GameWindow::Size() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(surface.Handle(), &size.x, &size.y);
    // At least one pixel each way, even if SDL reports zero.
    return glm::max(size, 1);
}

void GameWindow::Run(Engine& engine) {
    GlRenderer renderer;
    SetIcon();
    SDL_ShowWindow(surface.Handle());

    Clock::time_point lastFrame = nextFrame = Clock::now();
    while (!closed) {
        if (minimised) std::this_thread::sleep_for(kMinimisedNap);
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, engine);
        const Clock::time_point now = Clock::now();
        // `lastFrame` moves on in rounds that draw nothing too, so the first step after a
        // minimised spell covers about one nap, not the whole spell.
        const std::chrono::duration<float> elapsed = now - std::exchange(lastFrame, now);
        if (minimised || closed) continue;

        // Set before the step, so that the engine works with the size that this frame is drawn at.
        engine.GetOutside().screen.size = Size();
        engine.Step(elapsed.count());
        renderer.Draw(Engine::Get<RenderSystem>().BuildDrawList());
        renderer.Present();
        SDL_GL_SwapWindow(surface.Handle());

        (engine.KeepsScreenAwake() ? SDL_DisableScreenSaver : SDL_EnableScreenSaver)();
        WaitForNextFrame(engine.TargetFrameRate());
    }
    engine.Quit();
}

void GameWindow::WaitForNextFrame(int frameRate) {
    // Counting from when the frame was due, not from now, keeps oversleeping from lowering the rate.
    const Clock::duration period = Clock::duration(std::chrono::seconds(1)) / std::max(frameRate, 1);
    // With a period of 16 ms, a frame due at 100 and finished at 105 makes the next one due at
    // 116. After a stall until 300 the next is due at once, and the missed frames are not made up
    // in a burst. A rate below 1 counts as 1.
    nextFrame = std::max(nextFrame + period, Clock::now());
    std::this_thread::sleep_until(nextFrame);
}

void GameWindow::SetIcon() const {
    const Sprite* sprite = Sprite::Load("ui/app_icon");
    if (!sprite) return;
    Bitmap picture = Bitmap::Of(*sprite, kIconSize, kIconSize);
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(picture.pixels.data(), kIconSize, kIconSize, 32,
                                                           kIconSize * sizeof(Bitmap::Pixel), SDL_PIXELFORMAT_RGBA32);
    // SDL keeps its own copy of the icon, so the surface can go at once. `picture` must outlive
    // the surface, which borrows its pixels.
    SDL_SetWindowIcon(surface.Handle(), icon);
    SDL_FreeSurface(icon);
}

// SDL reports the first finger as the mouse's left button, which makes the two one pointer.
void GameWindow::Handle(const SDL_Event& event, Engine& engine) {
    Input& input = Engine::Get<Input>();
    switch (event.type) {
        case SDL_QUIT: closed = true; break;
        case SDL_WINDOWEVENT: HandleWindowEvent(event.window.event, engine); break;
        case SDL_MOUSEMOTION: input.Move(ToPixel(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) input.Press(ToPixel(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) input.Release();
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // By its place on the keyboard too, because a Cyrillic layout has no J.
            if (!event.key.repeat && (event.key.keysym.sym == SDLK_j || event.key.keysym.scancode == SDL_SCANCODE_J)) {
                // Repeats from a held key are dropped, so this hears of real presses and releases
                // only.
                input.SetJKey(event.type == SDL_KEYDOWN);
            }
            break;
    }
}

void GameWindow::HandleWindowEvent(int kind, Engine& engine) {
    switch (kind) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            minimised = true;
            engine.SetPaused(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            // Unpauses only after a minimised spell. Being maximised or first shown must not undo
            // a pause that came from losing the focus.
            if (std::exchange(minimised, false)) engine.SetPaused(false);
            break;
        // `minimised` stays as it was, so a visible window without focus is still stepped and
        // drawn.
        case SDL_WINDOWEVENT_FOCUS_LOST: engine.SetPaused(true); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            minimised = false;
            engine.SetPaused(false);
            break;
    }
}

Vec2 GameWindow::ToPixel(int x, int y) const {
    // On a dense display, the window's coordinates are coarser than its pixels.
    glm::ivec2 points;
    SDL_GetWindowSize(surface.Handle(), &points.x, &points.y);
    // SDL counts y down from the top, while the result counts up from the bottom. The half aims at
    // the middle of a point. In a window of 360 by 640 points and 720 by 1280 pixels, (0, 0)
    // becomes (0.5, 639.5) * 2 = (1, 1279).
    return Vec2(x + 0.5f, points.y - y - 0.5f) * Size() / Vec2(glm::max(points, 1));
}
