#pragma once

#include <vector>

#include "platform/core/Callback.h"
#include "platform/core/Routine.h"

class Image;
class Transform;

/// How a window comes and goes, on real time: its parts grow from nothing while its backdrop, which keeps its colour,
/// dims. The window runs the routine itself:
///
///     Run(PopIn{backdrop, 0.8f, {icon, button}, 0.125f}.Play());
struct PopIn {
    Ref<Image> backdrop;
    float backdropAlpha;
    std::vector<Ref<Transform>> parts;
    float seconds;

    /// Plays backwards when `appear` is false. `done` follows the last step. The routine keeps its own copy of this.
    Routine Play(bool appear = true, Callback<> done = {}) const;
};
