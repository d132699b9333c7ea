/*
 * Finds a sound's clip by searching the table from the front.
 */
#include "world/audio/SoundSO.h"

#include <algorithm>

const AudioClip* SoundSO::GetAudioClip(SoundsEnum name, const std::vector<AudioClipsPair>& allClips) {
    const auto pair = std::ranges::find(allClips, name, &AudioClipsPair::soundName);
    return pair == allClips.end() ? nullptr : pair->Clip;
}
