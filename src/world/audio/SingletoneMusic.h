#pragma once

#include <vector>

#include "platform/audio/AudioSource.h"

/// Plays one track, chosen at random, for as long as the level scene lives, and follows the music option.
class SingletoneMusic final : public Component {
public:
    static inline Ref<SingletoneMusic> Instance;

    Ref<::AudioSource> AudioSource;
    std::vector<const AudioClip*> musics;

private:
    void OnCreate() override;
    void PlayRandomMusic();
    Routine FollowOption();
    void ApplyOption();
    void StopVolume();

    float startVolume = 0;
};
