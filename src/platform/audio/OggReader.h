#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

struct OggVorbis_File;

/// Decodes one Ogg Vorbis file piece by piece. It keeps the file open while it lives.
class OggReader {
public:
    explicit OggReader(const std::filesystem::path& path);

    /// False when the file is missing, or is not mono or stereo Ogg Vorbis. Nothing else may be asked then.
    explicit operator bool() const { return file != nullptr; }

    int Channels() const;
    int SampleRate() const;
    /// The length, in samples of one channel.
    std::int64_t Frames() const;

    /// Fills `samples`, channels interleaved, and answers how many it wrote: fewer only at the end of the file.
    std::size_t Read(std::span<std::int16_t> samples);
    void Rewind();

private:
    struct Closer {
        void operator()(OggVorbis_File* file) const;
    };

    std::unique_ptr<OggVorbis_File, Closer> file;
};
