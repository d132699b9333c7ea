#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

struct AudioClip;
class AudioSource;

namespace Tolvex {

class SceneAudio;

/// The framework's sound service: clips grouped by sound id, a least interval between two plays of one id, and
/// volumes kept in the preferences. It is silent, and `I` absent, until a scene calls `Init`.
class Audio final : public Component {
public:
    enum class ESFXType { UI, INGAME };

    static inline Ref<Audio> I;
    static Ref<Audio> Get() { return I; }

    void Init();
    void InitSoundTableForScene(const SceneAudio* sceneAudio);
    /// The sound id of a clip: "S_Click_02" and "S_Click" both give "Click".
    static std::optional<std::string> ParseSoundName(std::string_view clipName);

    /// Plays the id's clip at `index`, or a random one when that is negative. Answers whether it did.
    bool PlaySound(const std::string& soundId, int index = -1, ESFXType type = ESFXType::INGAME);
    void PlaySound(const AudioClip& clip);
    /// `delay` is in game time.
    void PlaySoundWithDelay(std::string soundId, int index, float delay);
    void PlayBGMusic(bool bPlay);
    void SetBGMusic(const AudioClip* clip);

    // These read and write the preferences alone.
    static float SFXVolume();
    static void StoreSFXVolume(float value);
    static float BGMusicVolume();
    static void SetBGMusicVolume(float value);
    static float LastActiveSFXVolume();
    static void SetLastActiveSFXVolume(float value);
    static float LastActiveBGVolume();
    static void SetLastActiveBGVolume(float value);
    static bool IsMuted() { return SFXVolume() == 0; }
    static bool IsMusicMuted() { return BGMusicVolume() == 0; }
    static void ToggleSFXMute(bool bMute);

    // These reach the sources too.
    void SetSFXVolume(float value);
    void SetMusicVolume(float value);
    void TemporaryDisableSounds(bool bDisable);

    Ref<AudioSource> SFXSource;
    Ref<AudioSource> UISource;
    Ref<AudioSource> MusicSource;
    /// The least seconds between two plays of one id; 0 or less stands for the clip's length.
    float GlobalSoundDelayValue = 0.1f;

private:
    const AudioClip* PickClip(const std::string& soundId, int index) const;
    bool PlayedTooRecently(const std::string& soundId, const AudioClip& clip) const;
    Routine PlaySoundAfter(std::string soundId, int index, float delay);

    std::map<std::string, std::vector<const AudioClip*>> TypeClipTable;
    /// When each id was last played, in seconds since the scene was loaded.
    std::map<std::string, float> SoundDelayTable;
};

}  // namespace Tolvex
