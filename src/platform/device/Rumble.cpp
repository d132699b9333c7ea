/*
 * Finds a haptic device that can rumble and hands out a function that plays one pulse on it; the
 * device stays open while a copy of that function lives.
 */
#include "platform/device/Rumble.h"

#include <memory>

#include <SDL.h>

namespace {

constexpr float kStrength = 0.5f;
constexpr Uint32 kMilliseconds = 40;

SDL_Haptic* OpenFirstThatRumbles() {
    for (int i = 0; i < SDL_NumHaptics(); ++i) {
        SDL_Haptic* haptic = SDL_HapticOpen(i);
        if (!haptic) continue;
        if (SDL_HapticRumbleInit(haptic) == 0) return haptic;
        SDL_HapticClose(haptic);
    }
    return nullptr;
}

// A shared_ptr made from a null pointer and a deleter still runs the deleter, so the subsystem is
// quit even when no device was found.
void Close(SDL_Haptic* haptic) {
    if (haptic) SDL_HapticClose(haptic);
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

}  // namespace

std::function<void()> OpenRumble() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return [] {};
    return [haptic = std::shared_ptr<SDL_Haptic>(OpenFirstThatRumbles(), Close)] {
        if (haptic) SDL_HapticRumblePlay(haptic.get(), kStrength, kMilliseconds);
    };
}
