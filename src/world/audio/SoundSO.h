#pragma once

#include <vector>

#include "world/audio/SoundsEnum.h"

struct AudioClip;

/// The sound table: which clip each effect plays.
struct SoundSO {
    struct AudioClipsPair {
        SoundsEnum soundName = SoundsEnum::empty;
        const AudioClip* Clip = nullptr;
    };

    /// The clip of the first pair with that name; null when there is none.
    static const AudioClip* GetAudioClip(SoundsEnum name, const std::vector<AudioClipsPair>& allClips);

    std::vector<AudioClipsPair> AllClips;
};
