#pragma once

#include <optional>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioOutput.h"
#include "platform/core/Recycled.h"
#include "platform/scene/Component.h"

/// Plays clips, on real time. What it plays ends when it is disabled or destroyed, and it starts nothing while it is
/// not active. Volume, pitch and place may change at any moment.
class AudioSource final : public Component, public Recycled {
public:
    /// Starts `Clip` from its beginning, in place of what an earlier `Play` started.
    void Play();
    /// Plays `clip` once, over whatever else is playing.
    void PlayOneShot(const AudioClip& clip);
    void Stop();
    /// Also right on a device without sound.
    bool IsPlaying() const;

    const AudioClip* Clip = nullptr;
    bool Loop = false;
    float Volume = 1;
    float Pitch = 1;
    /// Set for a sound that comes from where the object is.
    std::optional<RollOff> In3D;

private:
    void OnDisable() override { Stop(); }
};
