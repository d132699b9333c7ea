/*
 * Records started clips instead of playing them. A voice number is the entry's position in the
 * list plus one, which is how later changes and stops find their entry. Pausing and updating do
 * nothing.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioOutput.h"

/// An audio output that notes what it is asked to play.
class Loudspeaker final : public AudioOutput {
public:
    struct Heard {
        std::string clip;
        bool loop;
        VoiceSettings settings;
        bool stopped = false;
    };

    Voice Start(const AudioClip& clip, bool loop, const VoiceSettings& settings) override {
        heard.push_back({clip.name, loop, settings});
        // The size after the push, so the first voice is 1 and 0 names no voice.
        return static_cast<Voice>(heard.size());
    }
    void Change(Voice voice, const VoiceSettings& settings) override { Of(voice).settings = settings; }
    void Stop(Voice voice) override { Of(voice).stopped = true; }
    void SetPaused(bool) override {}
    void Update() override {}

    /// The clips that were started since the last call.
    std::vector<std::string> TakeClips() {
        std::vector<std::string> clips;
        // Only the mark advances; entries stay in `heard`, where their settings and stops can
        // still be checked.
        for (; taken < heard.size(); ++taken) clips.push_back(heard[taken].clip);
        return clips;
    }

    std::vector<Heard> heard;

private:
    // Voice 0 wraps round to a huge index, and `at` throws for it.
    Heard& Of(Voice voice) { return heard.at(static_cast<std::size_t>(voice) - 1); }

    std::size_t taken = 0;
};
