/*
 * Keeps one list of playbacks as the engine's own record of what plays, and drives the device from
 * it. Start only adds an entry. The Input phase counts entries down and drops those that are over,
 * and the Present phase starts their voices or changes them. The list is kept in the same way when
 * there is no output.
 */
#include "platform/audio/AudioMixer.h"

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Transform.h"

namespace {

/// Room for a busy moment, so that starting a sound does not allocate.
constexpr std::size_t kUsualPlaybacks = 32;

}  // namespace

AudioMixer::AudioMixer() : output(Engine::Current().GetOutside().audio) { playbacks.reserve(kUsualPlaybacks); }

void AudioMixer::Start(AudioSource& source, const AudioClip& clip, Mode mode) {
    // No voice starts here. The entry waits for Present, so the voice begins with the volume,
    // pitch and place the source has by then.
    playbacks.push_back({.source = source, .clip = &clip, .mode = mode, .secondsLeft = clip.seconds});
}

void AudioMixer::Stop(const AudioSource& source, OneShots oneShots) {
    std::erase_if(playbacks, [&](const Playback& playback) {
        if (playback.source != &source || (playback.mode == Mode::OneShot && oneShots == OneShots::Keep)) return false;
        // A playback not yet presented has no voice, and without an output none ever gets one, so
        // this test also keeps a null output from being used.
        if (playback.voice != Voice::None) output->Stop(playback.voice);
        return true;
    });
}

bool AudioMixer::Plays(const AudioSource& source) const {
    return std::ranges::any_of(playbacks, [&](const Playback& playback) { return playback.source == &source; });
}

void AudioMixer::SetListener(AudioListener& value) { listener = value; }

void AudioMixer::Run(Phase phase) {
    if (phase == Phase::Input) Advance();
    if (phase != Phase::Present || !output) return;
    for (Playback& playback : playbacks) {
        if (playback.source) Present(playback);
    }
    output->Update();
}

void AudioMixer::OnPause(bool paused) {
    if (output) output->SetPaused(paused);
}

void AudioMixer::Advance() {
    for (Playback& playback : playbacks) {
        if (playback.source && playback.mode != Mode::Loop) {
            // Pitch sets how fast a clip is used up: at pitch 2, a clip of 3 seconds is over after
            // 1.5. Loops are not counted and last until they are stopped or their source is gone.
            playback.secondsLeft -= Time::RealDelta() * playback.source->Pitch;
        }
    }
    // The voice is left to end by itself: the device runs a little behind, and its last samples are still due.
    std::erase_if(playbacks, [](const Playback& playback) { return !playback.source || playback.secondsLeft <= 0; });
}

void AudioMixer::Present(Playback& playback) {
    const VoiceSettings settings = SettingsOf(*playback.source);
    // The mark is set even when Start answers None, so a clip that cannot be played is tried once
    // and then just runs out its time.
    if (!std::exchange(playback.begun, true)) {
        playback.voice = output->Start(*playback.clip, playback.mode == Mode::Loop, settings);
    } else if (settings != playback.heard && playback.voice != Voice::None) {
        output->Change(playback.voice, settings);
    }
    // Kept for comparison in the next frame, so that the device is called only when something has
    // changed.
    playback.heard = settings;
}

VoiceSettings AudioMixer::SettingsOf(const AudioSource& source) const {
    VoiceSettings settings{.volume = Clamp01(source.Volume), .pitch = source.Pitch, .rollOff = source.In3D};
    if (source.In3D) {
        const Vec3 place = source.GetTransform().Position();
        settings.offset = listener ? listener->OffsetOf(place) : place;
    }
    return settings;
}
