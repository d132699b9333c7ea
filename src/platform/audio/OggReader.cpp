/*
 * Wraps libvorbisfile to deliver 16-bit samples in the machine's own byte order.
 */
#include "platform/audio/OggReader.h"

#include <bit>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

OggReader::OggReader(const std::filesystem::path& path) {
    auto opened = std::make_unique<OggVorbis_File>();
    if (ov_fopen(path.c_str(), opened.get()) != 0) return;
    // Closer calls ov_clear, so it takes over only once the file is open. Until then a plain
    // delete is enough.
    file.reset(opened.release());
    // The length is an error code below zero when it cannot be told, so this refuses such files
    // along with empty ones.
    if (Channels() > 2 || Frames() <= 0) file.reset();
}

void OggReader::Closer::operator()(OggVorbis_File* file) const {
    ov_clear(file);
    delete file;
}

int OggReader::Channels() const { return ov_info(file.get(), -1)->channels; }

int OggReader::SampleRate() const { return static_cast<int>(ov_info(file.get(), -1)->rate); }

std::int64_t OggReader::Frames() const { return ov_pcm_total(file.get(), -1); }

std::size_t OggReader::Read(std::span<std::int16_t> samples) {
    constexpr int kBigEndian = std::endian::native == std::endian::big;
    constexpr int kSigned = 1;
    std::size_t written = 0;
    while (written < samples.size()) {
        const std::span rest = samples.subspan(written);
        // One call may give far less than was asked for, so the loop goes on from where it ended.
        // 4096 bytes count as 2048 samples, which is 1024 frames in stereo.
        const long bytes =
            ov_read(file.get(), reinterpret_cast<char*>(rest.data()), static_cast<int>(rest.size_bytes()), kBigEndian,
                    sizeof(std::int16_t), kSigned, nullptr);
        if (bytes <= 0) break;
        written += bytes / sizeof(std::int16_t);
    }
    return written;
}

void OggReader::Rewind() { ov_pcm_seek(file.get(), 0); }
