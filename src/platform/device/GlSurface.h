#pragma once

#include <glm/vec2.hpp>

struct SDL_Window;

/// A hidden SDL window with an OpenGL ES 3 context, current for as long as this lives. Every GL object belongs to the
/// context and goes with it, so the renderer deletes only what it replaces. One exists at a time.
class GlSurface {
public:
    enum class Kind { Desktop, Offscreen };

    /// Throws, with a line that a player can act on, when there is no display or no such context.
    GlSurface(Kind kind, const char* title, glm::ivec2 size);
    ~GlSurface();
    GlSurface(const GlSurface&) = delete;
    GlSurface& operator=(const GlSurface&) = delete;

    SDL_Window* Handle() const { return window; }

private:
    void Close();

    SDL_Window* window = nullptr;
    void* context = nullptr;
};
