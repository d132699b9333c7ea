#pragma once

#include <cstdint>
#include <optional>

#include "platform/core/Math.h"

struct AudioClip;

/// A sound in space is at full volume up to the minimum distance and fades linearly to nothing at the maximum.
struct RollOff {
    float minDistance = 1;
    float maxDistance = 500;

    bool operator==(const RollOff&) const = default;
};

/// How one sound is to be heard at this moment.
struct VoiceSettings {
    float volume = 1;
    float pitch = 1;
    /// None for a sound that has no place.
    std::optional<RollOff> rollOff;
    /// Where it is, seen from the listener: x to the right, y up, z ahead.
    Vec3 offset;

    bool operator==(const VoiceSettings&) const = default;
};

/// Names one playing of one clip. It is never reused, so a call for a voice that has ended does nothing.
enum class Voice : std::uint32_t { None };

/// The device's loudspeaker. The engine keeps its own account of what plays, so an output never has to be asked.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// `Voice::None` when it cannot be played. A voice that does not loop ends by itself.
    virtual Voice Start(const AudioClip& clip, bool loop, const VoiceSettings& settings) = 0;
    virtual void Change(Voice voice, const VoiceSettings& settings) = 0;
    virtual void Stop(Voice voice) = 0;

    /// Nothing is heard while the app is paused, and no `Update` may come for a long time.
    virtual void SetPaused(bool paused) = 0;
    /// Once a frame.
    virtual void Update() = 0;
};
