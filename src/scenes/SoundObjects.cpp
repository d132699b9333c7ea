/*
 * Loads the sound settings and turns them into two objects. One holds the effect clips, paired
 * with their `SoundsEnum` values, and a separate source for the honey sound; the other holds a
 * looping source and the list of music clips.
 */
#include "scenes/SoundObjects.h"

#include <map>

#include "platform/assets/Config.h"
#include "world/audio/SingletoneMusic.h"
#include "world/audio/SoundManager.h"

namespace {

/// Clips are named as their files in sounds/ are.
struct SoundConfig {
    std::map<SoundsEnum, std::string> Effects;
    std::string HoneySpend;
    std::vector<std::string> Music;
    float MusicVolume = 1;
};
BOOST_DESCRIBE_STRUCT(SoundConfig, (), (Effects, HoneySpend, Music, MusicVolume))

void BuildEffects(const SoundConfig& config) {
    SceneObject& object = SceneObject::Create("SoundManager");
    SoundManager& manager = object.Add<SoundManager>();
    // The map allows one clip for a sound and is walked in the order of the enum. A sound that the
    // config leaves out gets no entry.
    for (const auto& [sound, clip] : config.Effects) manager.soundSo.AllClips.push_back({sound, AudioClip::Load(clip)});
    // The honey sound has a source of its own and is not among `AllClips`, so it is reached
    // through `HoneyPlayer`.
    manager.HoneyPlayer = object.Add<AudioSource>();
    manager.HoneyPlayer->Clip = AudioClip::Load(config.HoneySpend);
}

void BuildMusic(const SoundConfig& config) {
    SceneObject& object = SceneObject::Create("Music");
    AudioSource& source = object.Add<AudioSource>();
    source.Loop = true;
    source.Volume = config.MusicVolume;
    SingletoneMusic& music = object.Add<SingletoneMusic>();
    music.AudioSource = source;
    for (const std::string& clip : config.Music) music.musics.push_back(AudioClip::Load(clip));
}

}  // namespace

void BuildSoundObjects() {
    const auto config = LoadConfig<SoundConfig>("config/sounds.json");
    BuildEffects(config);
    BuildMusic(config);
}
