#pragma once

#include <vector>

#include "platform/scene/Component.h"

struct AudioClip;

namespace Tolvex {

/// One scene's sounds and music, which it hands to `Audio` on its first frame.
class SceneAudio final : public Component {
public:
    std::vector<const AudioClip*> AllClips;
    const AudioClip* BGMusic = nullptr;
    bool bSetBGMusicAtStart = true;

private:
    void OnStart() override;
};

}  // namespace Tolvex
