/*
 * Plays each effect through an audio source of its own, added for the occasion and removed after
 * the clip. PlaySound does the work, and PlayAtCamera only chooses the object to play from; the
 * honey sound instead reuses one fixed player.
 */
#include "world/audio/SoundManager.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "world/audio/SoundOptions.h"

namespace {

constexpr RollOff kRollOff{.minDistance = 7, .maxDistance = 11};
constexpr float kPitchSpread = 0.05f;
/// How long a source, and an object made for it, outlast the clip, in seconds of game time.
constexpr float kSourceAfterlife = 1;
// Slightly longer than the source's, so the source is removed before its object goes: for a clip
// of 2 seconds, after 3 and 3.1 seconds.
constexpr float kObjectAfterlife = 1.1f;

SceneObject& MakeSoundObject(Vec3 position, float lifetime) {
    SceneObject& object = SceneObject::Create("Sound");
    object.GetTransform().SetPosition(position);
    object.DestroyAfter(lifetime);
    return object;
}

}  // namespace

void SoundManager::PlaySound(SoundsEnum sound, SceneObject& audioSourceTr, bool Pitch, bool CreateGameObject,
                             bool In3D) {
    if (MuteSoundAndMusic || !SoundOptions().sfx) return;
    const AudioClip* clip = SoundSO::GetAudioClip(sound, soundSo.AllClips);
    // Covers both a sound that is not in the table and one listed without a clip.
    if (!clip) return Log::Error("No sound");

    SceneObject& object =
        CreateGameObject ? MakeSoundObject(audioSourceTr.GetTransform().Position(), clip->seconds + kObjectAfterlife)
                         : audioSourceTr;
    AudioSource& source = object.Add<AudioSource>();
    if (In3D) source.In3D = kRollOff;
    source.Clip = clip;
    if (Pitch) source.Pitch += Random::Range(-kPitchSpread, kPitchSpread);
    source.Play();
    // Without this, every effect would leave another source behind on a lasting object such as the
    // camera.
    source.CallAfter(clip->seconds + kSourceAfterlife, [&source] { source.Remove(); });
}

void SoundManager::PlayAtCamera(SoundsEnum sound) {
    const Camera* camera = Camera::Main();
    // With no main camera, the manager's own object serves.
    PlaySound(sound, camera ? camera->GetObject() : GetObject());
}

void SoundManager::HoneySpendSound() {
    // Being called every frame, it starts the sound only when the last one has ended, and not
    // while game time stands still.
    if (SoundOptions().sfx && HoneyPlayer && !HoneyPlayer->IsPlaying() && Time::Scale() > 0) HoneyPlayer->Play();
}
