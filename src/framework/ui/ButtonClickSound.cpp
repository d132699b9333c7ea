/*
 * Plays the UI click for the object's button, looking for the Audio instance at each click, not at
 * start.
 */
#include "framework/ui/ButtonClickSound.h"

#include "framework/core/Audio.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"

namespace Tolvex {

void ButtonClickSound::OnStart() {
    GetObject().Require<Button>().OnClick.Subscribe(*this, [] {
        if (Audio::I) Audio::I->PlaySound("Click", -1, Audio::ESFXType::UI);
    });
}

}  // namespace Tolvex
