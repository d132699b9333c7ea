#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <memory>

#include <AL/alc.h>

#include "platform/audio/AudioOutput.h"

class OpenAlStream;

/// Sound through OpenAL. A short clip is decoded when it is first played and then kept; a long one is streamed.
/// One exists at a time.
class OpenAlOutput final : public AudioOutput {
public:
    /// On the default sound card; null, without a word, when there is none.
    static std::shared_ptr<OpenAlOutput> OpenSpeakers();

    /// Takes over an open device and a context made for it.
    OpenAlOutput(ALCdevice& device, ALCcontext& context);
    ~OpenAlOutput() override;

    Voice Start(const AudioClip& clip, bool loop, const VoiceSettings& settings) override;
    void Change(Voice voice, const VoiceSettings& settings) override;
    void Stop(Voice voice) override;
    void SetPaused(bool paused) override;
    void Update() override;

private:
    /// One OpenAL source, and what it is playing.
    struct Channel {
        unsigned source = 0;
        bool busy = false;
        /// None once it was stopped and only fades out.
        Voice voice = Voice::None;
        int fadeFramesLeft = 0;
        std::unique_ptr<OpenAlStream> stream;
    };

    Channel* Find(Voice voice);
    /// 0 when the clip cannot be read.
    unsigned BufferOf(const AudioClip& clip);
    static bool KeepPlaying(Channel& channel);
    static void Release(Channel& channel);

    ALCdevice& device;
    ALCcontext& context;
    std::array<Channel, 32> channels;
    std::map<std::filesystem::path, unsigned> buffers;
    std::uint32_t lastVoice = 0;
};
