/*
 * Plays a medium haptic impact if the vibration option is on.
 */
#include "world/audio/Vibration.h"

#include "platform/audio/Haptics.h"
#include "world/audio/SoundOptions.h"

void Vibration::Vibrate() {
    if (SoundOptions().vibration) Haptics::PlayMediumImpact();
}
