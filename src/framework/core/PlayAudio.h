#pragma once

#include <string>

#include "framework/core/Audio.h"

namespace Tolvex {

/// Plays a sound of `Audio` when its object is enabled or disabled, or its button is clicked. An empty id plays none.
class PlayAudio final : public Component {
public:
    std::string OnEnableSound;
    std::string OnDisableSound;
    std::string OnClickSound;
    Audio::ESFXType Type = Audio::ESFXType::INGAME;
    bool bOnScreenOnly = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Play(const std::string& soundId);
};

}  // namespace Tolvex
