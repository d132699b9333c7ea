#include "platform/device/OpenAlStream.h"

#include <AL/al.h>

namespace {

/// Spreads the first second's decoding over several frames, and still keeps up at five frames a second.
constexpr int kMostBuffersAFrame = 6;

}  // namespace

void FillOpenAlBuffer(unsigned buffer, const OggReader& reader, std::span<const std::int16_t> samples) {
    alBufferData(buffer, reader.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), reader.SampleRate());
}

bool OpenAlSourcePlays(unsigned source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

OpenAlStream::OpenAlStream(unsigned source, const std::filesystem::path& file, bool loop)
    : source(source), reader(file), loop(loop) {
    alGenBuffers(kBufferCount, buffers.data());
}

OpenAlStream::~OpenAlStream() { alDeleteBuffers(kBufferCount, buffers.data()); }

bool OpenAlStream::Feed() {
    if (!reader) return false;
    // Asked first: a source that stops from here on keeps heard buffers in its queue, and would play them again.
    const bool plays = OpenAlSourcePlays(source);

    ALint heard = 0;
    alGetSourcei(source, AL_BUFFERS_PROCESSED, &heard);
    std::array<ALuint, kBufferCount> freed;
    if (heard > 0) alSourceUnqueueBuffers(source, heard, freed.data());
    queued -= heard;

    for (int i = 0; i < kMostBuffersAFrame && queued < kBufferCount; ++i) {
        if (!QueueNext()) break;
    }
    if (!plays && queued > 0) alSourcePlay(source);
    return queued > 0;
}

bool OpenAlStream::QueueNext() {
    std::array<std::int16_t, kBufferSamples> samples;
    std::size_t count = reader.Read(samples);
    if (loop && count < samples.size()) {
        reader.Rewind();
        count += reader.Read(std::span(samples).subspan(count));
    }
    if (count == 0) return false;

    FillOpenAlBuffer(buffers[next], reader, std::span(samples).first(count));
    alSourceQueueBuffers(source, 1, &buffers[next]);
    next = (next + 1) % kBufferCount;
    ++queued;
    return true;
}
