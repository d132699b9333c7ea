/*
 * Plays sound effects and background music through audio sources assigned from outside, with clips
 * looked up by an id cut from their names. `Init` applies the stored volumes and publishes `I`;
 * `InitSoundTableForScene` refills the clip table for a scene. A request by id passes the mute
 * check, the choice of source and clip, and the interval check, and leaves a time stamp only when
 * it succeeds. The preferences hold the volumes and count as muted at 0, while the sources hold
 * what is heard.
 */
#include "framework/core/Audio.h"

#include <fmt/format.h>

#include "framework/core/SceneAudio.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/scene/Engine.h"
#include "platform/storage/Preferences.h"

namespace Tolvex {
namespace {

constexpr std::string_view kSfxVolumeKey = "SOUND_VOLUME";
constexpr std::string_view kMusicVolumeKey = "BG_MUSIC_VOLUME";
constexpr std::string_view kLastSfxVolumeKey = "LastActiveSFXVolume";
constexpr std::string_view kLastMusicVolumeKey = "LastActiveBGVolume";
constexpr std::string_view kSoundPrefix = "S_";

void SetVolume(const Ref<AudioSource>& source, float volume) {
    if (source) source->Volume = volume;
}

}  // namespace

void Audio::Init() {
    SoundDelayTable.clear();
    SetVolume(SFXSource, SFXVolume());
    SetVolume(MusicSource, BGMusicVolume());
    I = this;
}

void Audio::InitSoundTableForScene(const SceneAudio* sceneAudio) {
    TypeClipTable.clear();
    // Stamps count from the scene's load, so old ones must go: with the default interval, a stamp
    // of 300 would hold its id back until 300.1 seconds into the new scene.
    SoundDelayTable.clear();
    if (!sceneAudio) {
        return Log::Error(
            fmt::format("Unable to load sounds for Current Scene! Scene {}", Engine::Current().SceneIndex()));
    }
    for (const AudioClip* clip : sceneAudio->AllClips) {
        if (!clip) continue;
        if (const auto soundId = ParseSoundName(clip->name)) TypeClipTable[*soundId].push_back(clip);
    }
    // A null clip changes nothing here, so a scene without its own music keeps the clip of the one
    // before.
    SetBGMusic(sceneAudio->BGMusic);
    PlayBGMusic(sceneAudio->bSetBGMusicAtStart);
}

std::optional<std::string> Audio::ParseSoundName(std::string_view clipName) {
    if (!clipName.starts_with(kSoundPrefix)) return std::nullopt;
    const std::string_view rest = clipName.substr(kSoundPrefix.size());
    const std::size_t underscore = rest.find('_');
    // With no underscore left, `npos` takes the whole rest. A leading one would give an empty id,
    // so "S__Hit" gives "_Hit".
    return std::string(underscore == 0 ? rest : rest.substr(0, underscore));
}

bool Audio::PlaySound(const std::string& soundId, int index, ESFXType type) {
    if (IsMuted()) return false;
    AudioSource* source = type == ESFXType::UI ? UISource.Get() : type == ESFXType::INGAME ? SFXSource.Get() : nullptr;
    if (!source) return false;
    const AudioClip* clip = PickClip(soundId, index);
    if (!clip || PlayedTooRecently(soundId, *clip)) return false;

    SoundDelayTable[soundId] = Time::SinceSceneLoad();
    source->PlayOneShot(*clip);
    return true;
}

const AudioClip* Audio::PickClip(const std::string& soundId, int index) const {
    const auto found = TypeClipTable.find(soundId);
    if (found == TypeClipTable.end()) return nullptr;
    const int count = static_cast<int>(found->second.size());
    if (index < 0) index = Random::Range(0, count);
    return index < count ? found->second[index] : nullptr;
}

bool Audio::PlayedTooRecently(const std::string& soundId, const AudioClip& clip) const {
    const auto lastPlay = SoundDelayTable.find(soundId);
    const float interval = GlobalSoundDelayValue > 0 ? GlobalSoundDelayValue : clip.seconds;
    // With an interval of 0.1 and a play at 2.0, requests up to 2.1 are refused. An id without a
    // stamp passes.
    return lastPlay != SoundDelayTable.end() && lastPlay->second + interval >= Time::SinceSceneLoad();
}

void Audio::PlaySound(const AudioClip& clip) {
    if (SFXSource) SFXSource->PlayOneShot(clip);
}

void Audio::PlaySoundWithDelay(std::string soundId, int index, float delay) {
    Run(PlaySoundAfter(std::move(soundId), index, delay));
}

// Takes the id by value, because the coroutine goes on after its caller has returned. Mute and
// interval are checked when the delay is over, not at the request.
Routine Audio::PlaySoundAfter(std::string soundId, int index, float delay) {
    co_await Seconds(delay);
    PlaySound(soundId, index, ESFXType::INGAME);
}

void Audio::PlayBGMusic(bool bPlay) {
    if (!MusicSource || !MusicSource->Clip) return;
    if (!bPlay) return MusicSource->Stop();
    if (!IsMusicMuted()) MusicSource->Play();
}

void Audio::SetBGMusic(const AudioClip* clip) {
    if (clip && MusicSource) MusicSource->Clip = clip;
}

float Audio::SFXVolume() { return Preferences::GetFloat(kSfxVolumeKey, 1); }
void Audio::StoreSFXVolume(float value) { Preferences::SetFloat(kSfxVolumeKey, value); }
float Audio::BGMusicVolume() { return Preferences::GetFloat(kMusicVolumeKey, 1); }
void Audio::SetBGMusicVolume(float value) { Preferences::SetFloat(kMusicVolumeKey, value); }
float Audio::LastActiveSFXVolume() { return Preferences::GetFloat(kLastSfxVolumeKey, 1); }
void Audio::SetLastActiveSFXVolume(float value) { Preferences::SetFloat(kLastSfxVolumeKey, value); }
float Audio::LastActiveBGVolume() { return Preferences::GetFloat(kLastMusicVolumeKey, 1); }
void Audio::SetLastActiveBGVolume(float value) { Preferences::SetFloat(kLastMusicVolumeKey, value); }

void Audio::ToggleSFXMute(bool bMute) {
    if (!I) return;
    // Muting twice must not take silence for the volume to come back to.
    if (bMute && !IsMuted()) SetLastActiveSFXVolume(SFXVolume());
    StoreSFXVolume(bMute ? 0 : LastActiveSFXVolume());
}

void Audio::SetSFXVolume(float value) {
    StoreSFXVolume(value);
    SetVolume(SFXSource, value);
}

void Audio::SetMusicVolume(float value) {
    SetBGMusicVolume(value);
    SetVolume(MusicSource, value);
    // Music that `PlayBGMusic` refused to start while muted starts here when the volume comes up.
    if (value > 0 && MusicSource && !MusicSource->IsPlaying()) MusicSource->Play();
}

void Audio::TemporaryDisableSounds(bool bDisable) {
    const float volume = bDisable ? 0 : 1;
    if (!IsMuted()) SetVolume(SFXSource, volume);
    if (!IsMusicMuted()) SetVolume(MusicSource, volume);
}

}  // namespace Tolvex
