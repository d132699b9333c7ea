/*
 * Plays clips on a fixed set of OpenAL sources. Start takes a free channel and hands out a number
 * for it; Change and Stop look that number up and do nothing once its sound has ended. Update has
 * to run every frame: it feeds the streams, counts down the fades and is what frees channels
 * during play.
 */
#include "platform/device/OpenAlOutput.h"

#include <fcntl.h>
#include <unistd.h>

#include <vector>

#include <AL/al.h>
#include <AL/alext.h>

#include "platform/audio/AudioClip.h"
#include "platform/device/OpenAlStream.h"

namespace {

// A clip of exactly 5 seconds is still kept whole.
constexpr float kLongestKeptSeconds = 5;
/// A voice that is cut off clicks, so it is turned down instead and freed once the mixer has surely followed.
constexpr int kFadeFrames = 16;

/// Discards what is written to standard error while it lives.
class QuietErrorStream {
public:
    // The copy is the way back to the real stream. Redirecting the descriptor silences the whole
    // process, other threads included.
    QuietErrorStream() : saved(dup(STDERR_FILENO)) {
        const int nowhere = open("/dev/null", O_WRONLY);
        if (saved >= 0) dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~QuietErrorStream() {
        dup2(saved, STDERR_FILENO);
        close(saved);
    }

private:
    int saved;
};

// Sets every property each time, because a reused source keeps its last voice's values, such as
// the gain of 0 from Stop.
void Apply(ALuint source, const VoiceSettings& settings) {
    const RollOff rollOff = settings.rollOff.value_or(RollOff());
    alSourcef(source, AL_GAIN, settings.volume);
    alSourcef(source, AL_PITCH, settings.pitch);
    alSourcef(source, AL_REFERENCE_DISTANCE, rollOff.minDistance);
    alSourcef(source, AL_MAX_DISTANCE, rollOff.maxDistance);
    // OpenAL's listener stays at the origin and looks along -z.
    alSource3f(source, AL_POSITION, settings.offset.x, settings.offset.y, -settings.offset.z);
}

}  // namespace

std::shared_ptr<OpenAlOutput> OpenAlOutput::OpenSpeakers() {
    // The sound systems that OpenAL tries complain at length about every card that is not there.
    const QuietErrorStream quiet;
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) return nullptr;
    // Headphone filtering would colour the effects that have no place.
    const ALCint attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
    if (ALCcontext* context = alcCreateContext(device, attributes)) {
        return std::make_shared<OpenAlOutput>(*device, *context);
    }
    alcCloseDevice(device);
    return nullptr;
}

OpenAlOutput::OpenAlOutput(ALCdevice& device, ALCcontext& context) : device(device), context(context) {
    alcMakeContextCurrent(&context);
    // Full volume up to the reference distance, then a straight line down to silence at the
    // maximum. With 2 and 10, a sound at distance 6 plays at half volume.
    alDistanceModel(AL_LINEAR_DISTANCE_CLAMPED);
    for (Channel& channel : channels) {
        alGenSources(1, &channel.source);
        alSourcei(channel.source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    }
}

OpenAlOutput::~OpenAlOutput() {
    for (Channel& channel : channels) {
        // OpenAL refuses to delete a buffer that a source still holds, so the sources let go
        // before the buffers are deleted. The context has to outlive both.
        Release(channel);
        alDeleteSources(1, &channel.source);
    }
    for (const auto& [path, buffer] : buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(&context);
    alcCloseDevice(&device);
}

Voice OpenAlOutput::Start(const AudioClip& clip, bool loop, const VoiceSettings& settings) {
    // A fading channel still counts as busy. When all are taken, the new sound is dropped and no
    // playing one is cut off.
    const auto channel = std::ranges::find(channels, false, &Channel::busy);
    if (channel == channels.end()) return Voice::None;

    Apply(channel->source, settings);
    const bool streamed = clip.seconds > kLongestKeptSeconds;
    // A looping source never reports its queued buffers as processed, so the stream could not
    // refill them. It rewinds the file itself instead.
    alSourcei(channel->source, AL_LOOPING, loop && !streamed);
    if (streamed) {
        // Stays silent until the next Update, whose Feed queues the first buffers and starts the
        // source.
        channel->stream = std::make_unique<OpenAlStream>(channel->source, clip.path, loop);
    } else {
        // A clip that cannot be read gives buffer 0, with which the source does not keep playing,
        // so Update frees the channel.
        alSourcei(channel->source, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
        alSourcePlay(channel->source);
    }
    channel->busy = true;
    return channel->voice = Voice{++lastVoice};
}

unsigned OpenAlOutput::BufferOf(const AudioClip& clip) {
    // The entry goes in as 0 before the file is opened, so an unreadable file is tried only once.
    const auto [entry, isNew] = buffers.try_emplace(clip.path, 0);
    if (!isNew) return entry->second;

    if (OggReader reader(clip.path); reader) {
        std::vector<std::int16_t> samples(reader.Frames() * reader.Channels());
        // Cuts off the silent tail if fewer samples were decoded than the header promised.
        samples.resize(reader.Read(samples));
        alGenBuffers(1, &entry->second);
        FillOpenAlBuffer(entry->second, reader, samples);
    }
    return entry->second;
}

OpenAlOutput::Channel* OpenAlOutput::Find(Voice voice) {
    const auto channel = std::ranges::find(channels, voice, &Channel::voice);
    // Idle and fading channels all hold None, so a search for None would find one of them.
    return voice == Voice::None || channel == channels.end() ? nullptr : &*channel;
}

void OpenAlOutput::Change(Voice voice, const VoiceSettings& settings) {
    if (const Channel* channel = Find(voice)) Apply(channel->source, settings);
}

void OpenAlOutput::Stop(Voice voice) {
    Channel* channel = Find(voice);
    if (!channel) return;
    alSourcef(channel->source, AL_GAIN, 0);
    // The channel stays busy without a voice: its old number no longer finds it, and Start cannot
    // take it yet.
    channel->voice = Voice::None;
    channel->fadeFramesLeft = kFadeFrames;
}

void OpenAlOutput::SetPaused(bool paused) { alListenerf(AL_GAIN, paused ? 0 : 1); }

void OpenAlOutput::Update() {
    for (Channel& channel : channels) {
        if (channel.busy && !KeepPlaying(channel)) Release(channel);
    }
}

bool OpenAlOutput::KeepPlaying(Channel& channel) {
    // With 16 frames to go, 15 updates keep the channel and the 16th frees it. A stopped stream is
    // no longer fed.
    if (channel.voice == Voice::None) return --channel.fadeFramesLeft > 0;
    return channel.stream ? channel.stream->Feed() : OpenAlSourcePlays(channel.source);
}

void OpenAlOutput::Release(Channel& channel) {
    alSourceRewind(channel.source);
    // Detaches a single buffer or a whole queue, which works only on a source that is not playing,
    // hence the rewind. It has to precede the next line, which destroys the stream and with it the
    // queued buffers.
    alSourcei(channel.source, AL_BUFFER, 0);
    channel = {.source = channel.source};
}
