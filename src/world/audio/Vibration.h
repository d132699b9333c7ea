#pragma once

namespace Vibration {

/// One haptic pulse, when the player's options allow it.
void Vibrate();

}  // namespace Vibration
