/*
 * Passes a source's requests on to the mixer, which holds the record of what plays.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioMixer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"

namespace {

// Not `ActiveAndEnabled`: a neighbour may start the source from its `OnCreate`, before the source's own turn.
bool CanPlay(const AudioSource& source) { return source.Enabled() && source.GetObject().ActiveInHierarchy(); }

}  // namespace

void AudioSource::Play() {
    AudioMixer& mixer = Engine::Get<AudioMixer>();
    // This comes before the test, so Play without a clip, or on an inactive source, still ends
    // what an earlier Play started. One-shots go on.
    mixer.Stop(*this, AudioMixer::OneShots::Keep);
    if (Clip && CanPlay(*this)) mixer.Start(*this, *Clip, Loop ? AudioMixer::Mode::Loop : AudioMixer::Mode::Once);
}

void AudioSource::PlayOneShot(const AudioClip& clip) {
    if (CanPlay(*this)) Engine::Get<AudioMixer>().Start(*this, clip, AudioMixer::Mode::OneShot);
}

void AudioSource::Stop() { Engine::Get<AudioMixer>().Stop(*this, AudioMixer::OneShots::Stop); }

// One-shots count too, since the mixer does not look at the mode here.
bool AudioSource::IsPlaying() const { return Engine::Get<AudioMixer>().Plays(*this); }
