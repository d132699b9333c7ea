/*
 * Answers clips by name from a cache that the engine holds. A name not seen before has its file
 * opened once to learn the length.
 */
#include "platform/audio/AudioClip.h"

#include <map>
#include <optional>

#include <fmt/format.h>

#include "platform/assets/Assets.h"
#include "platform/audio/OggReader.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"

namespace {

struct ClipCache final : System {
    // An empty entry marks a file that could not be read, so it is not tried again. Map entries do
    // not move, which keeps the pointers from Load valid as clips are added.
    std::map<std::string, std::optional<AudioClip>, std::less<>> clips;
};

std::optional<AudioClip> Open(std::string_view name) {
    const std::string asset = fmt::format("sounds/{}.ogg", name);
    const std::filesystem::path path = Assets::PathOf(asset);
    const OggReader reader(path);
    if (!reader) {
        Log::Error(fmt::format("Missing or unreadable sound: {}", asset));
        return std::nullopt;
    }
    // Frames counts one channel, so 88200 frames at a rate of 44100 give 2 seconds in mono and
    // stereo alike.
    return AudioClip{std::string(name), path, static_cast<float>(reader.Frames()) / reader.SampleRate()};
}

}  // namespace

const AudioClip* AudioClip::Load(std::string_view name) {
    auto& clips = Engine::Get<ClipCache>().clips;
    auto found = clips.find(name);
    if (found == clips.end()) found = clips.emplace(name, Open(name)).first;
    return found->second ? &*found->second : nullptr;
}
