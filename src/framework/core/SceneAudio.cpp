/*
 * Registers this scene's sounds at start, if an `Audio` instance exists.
 */
#include "framework/core/SceneAudio.h"

#include "framework/core/Audio.h"

namespace Tolvex {

void SceneAudio::OnStart() {
    if (Audio::I) Audio::I->InitSoundTableForScene(this);
}

}  // namespace Tolvex
