#pragma once

#include "progression/widgets/PopIn.h"

/// How the windows that follow a merge or an enchantment appear.
inline Routine ResultPopIn(Ref<Image> backdrop, std::vector<Ref<Transform>> parts) {
    return PopIn{.backdrop = backdrop, .backdropAlpha = 0.8f, .parts = std::move(parts), .seconds = 0.125f}.Play();
}
