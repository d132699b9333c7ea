#pragma once

#include <memory>
#include <vector>

#include "platform/audio/AudioOutput.h"
#include "platform/scene/System.h"

class AudioListener;
class AudioSource;

/// Keeps account of what every audio source plays, and brings the device's output in line at the end of each frame.
/// Part of the engine; game code goes through `AudioSource`.
class AudioMixer final : public System {
public:
    enum class Mode { Once, Loop, OneShot };
    enum class OneShots { Keep, Stop };

    AudioMixer();

    void Start(AudioSource& source, const AudioClip& clip, Mode mode);
    void Stop(const AudioSource& source, OneShots oneShots);
    bool Plays(const AudioSource& source) const;
    void SetListener(AudioListener& value);

    void Run(Phase phase) override;
    void OnPause(bool paused) override;

private:
    struct Playback {
        Ref<AudioSource> source;
        const AudioClip* clip;
        Mode mode;
        float secondsLeft;
        bool begun = false;
        Voice voice = Voice::None;
        VoiceSettings heard;
    };

    void Advance();
    void Present(Playback& playback);
    VoiceSettings SettingsOf(const AudioSource& source) const;

    std::shared_ptr<AudioOutput> output;
    Ref<AudioListener> listener;
    std::vector<Playback> playbacks;
};
