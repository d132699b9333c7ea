#pragma once

#include "platform/scene/Engine.h"

namespace Haptics {

/// One pulse of medium strength, on a device that can rumble.
inline void PlayMediumImpact() { Engine::Current().GetOutside().rumble(); }

}  // namespace Haptics
