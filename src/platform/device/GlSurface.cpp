/*
 * Starts SDL's video subsystem, then makes the window and its context, and takes them down in
 * reverse. The driver is chosen first, because SDL reads that hint when video starts. Close serves
 * the destructor and also a failed constructor, for which C++ runs no destructor.
 */
#include "platform/device/GlSurface.h"

#include <stdexcept>
#include <string>

#include <SDL.h>
#include <fmt/format.h>

namespace {

/// Left to itself, SDL falls back on a driver that shows nothing, and the game would run unseen.
const char* DesktopDrivers() {
    const bool x11 = SDL_getenv("DISPLAY"), wayland = SDL_getenv("WAYLAND_DISPLAY");
    if (!x11 && !wayland) throw std::runtime_error("No display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    // SDL tries the names from left to right, so X11 goes first when both are there.
    return !wayland ? "x11" : x11 ? "x11,wayland" : "wayland";
}

void ChooseDriver(GlSurface::Kind kind) {
    const bool offscreen = kind == GlSurface::Kind::Offscreen;
    // An offscreen surface sets this hint at override priority, which would beat the plain
    // SDL_SetHint of a later desktop one.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    // A program that only takes pictures keeps its own answer to signals.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    if (offscreen) {
        // At normal priority, an SDL_VIDEODRIVER in the environment would win over this.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else if (!SDL_getenv("SDL_VIDEODRIVER")) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, DesktopDrivers());
    }
}

}  // namespace

GlSurface::GlSurface(Kind kind, const char* title, glm::ivec2 size) {
    ChooseDriver(kind);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(fmt::format("No display: {}", SDL_GetError()));

    // SDL reads these attributes while it creates the window and context, so they have to be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    // The window only receives finished pictures by blit, so it needs no depth buffer.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window) context = SDL_GL_CreateContext(window);
    // Also catches a failed window, which leaves the context null.
    if (!context) {
        // Copied before Close, whose SDL calls may replace the message.
        const std::string reason = SDL_GetError();
        Close();
        throw std::runtime_error("No OpenGL ES 3.0 context: " + reason);
    }
}

GlSurface::~GlSurface() { Close(); }

void GlSurface::Close() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
