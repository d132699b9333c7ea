#pragma once

#include "framework/core/AManager.h"
#include "world/audio/SoundSO.h"

class AudioSource;

/// Plays the game's sound effects, as far as the player's options allow. It lives with the level scene.
class SoundManager final : public Tolvex::AManager<SoundManager> {
public:
    using SoundsEnum = ::SoundsEnum;

    /// While set, effects are skipped and the music is silent.
    static inline bool MuteSoundAndMusic = false;

    /// Plays from `audioSourceTr`, and ends early when that is switched off. `Pitch` detunes it a little at random;
    /// `CreateGameObject` plays from a new object at the same place instead; `In3D` fades it with distance.
    void PlaySound(SoundsEnum sound, SceneObject& audioSourceTr, bool Pitch = false, bool CreateGameObject = false,
                   bool In3D = false);
    /// Plays from the main camera's object.
    void PlayAtCamera(SoundsEnum sound);
    void ClickSound() { PlayAtCamera(SoundsEnum::Button); }
    void OpenPanelSound() { PlayAtCamera(SoundsEnum::OpenPanel); }
    /// Called every frame while honey is spent; the sound never overlaps itself.
    void HoneySpendSound();

    SoundSO soundSo;
    Ref<AudioSource> HoneyPlayer;
};
