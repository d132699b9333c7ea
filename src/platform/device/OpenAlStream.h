#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "platform/audio/OggReader.h"

/// `samples` are in the form of `reader`'s file.
void FillOpenAlBuffer(unsigned buffer, const OggReader& reader, std::span<const std::int16_t> samples);
bool OpenAlSourcePlays(unsigned source);

/// Feeds an OpenAL source from an Ogg file, about a second ahead of what is heard. The source has to let go of its
/// buffers before the stream ends.
class OpenAlStream {
public:
    OpenAlStream(unsigned source, const std::filesystem::path& file, bool loop);
    ~OpenAlStream();

    /// Once a frame. It starts the source, also after that has run dry, and answers false when all has been heard.
    bool Feed();

private:
    static constexpr int kBufferCount = 24;
    static constexpr int kBufferSamples = 4096;

    bool QueueNext();

    unsigned source;
    OggReader reader;
    bool loop;
    /// Used in turn.
    std::array<unsigned, kBufferCount> buffers;
    int next = 0;
    int queued = 0;
};
