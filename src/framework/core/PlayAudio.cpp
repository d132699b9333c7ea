/*
 * Turns enabling, disabling and button clicks into requests to `Audio`, all through `Play`, which
 * drops those that should not be heard.
 */
#include "framework/core/PlayAudio.h"

#include "framework/core/ExtensionMethods.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"

namespace Tolvex {

void PlayAudio::OnEnable() {
    Button* button = GetObject().Get<Button>();
    if (button && !OnClickSound.empty()) button->OnClick.Subscribe(*this, [this] { Play(OnClickSound); });
    Play(OnEnableSound);
}

void PlayAudio::OnDisable() {
    // Enabling subscribes again, so without this each cycle would add one more sound to a click.
    if (Button* button = GetObject().Get<Button>()) button->OnClick.Unsubscribe(*this);
    Play(OnDisableSound);
}

void PlayAudio::Play(const std::string& soundId) {
    if (soundId.empty() || !Audio::I) return;
    const Camera* camera = bOnScreenOnly ? Camera::Main() : nullptr;
    // When there is no main camera the position is not tested and the sound plays.
    if (camera && !ExtensionMethods::IsOnScreen(*camera, GetTransform().Position())) return;
    Audio::I->PlaySound(soundId, -1, Type);
}

}  // namespace Tolvex
