/*
 * Counts down game time and, on reaching zero, rewinds and then shakes the egg with animation and
 * sound.
 */
#include "world/field/EggShakeAnimation.h"

#include "platform/animation/Animator.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "world/audio/SoundManager.h"

void EggShakeAnimation::OnStart() {
    anim = GetObject().Get<Animator>();
    Rewind();
}

void EggShakeAnimation::OnUpdate() {
    timer -= Time::Delta();
    if (timer > 0) return;
    Rewind();
    if (anim) anim->SetTrigger("Shake");
    if (SoundManager::Exist()) {
        SoundManager::I().PlaySound(SoundsEnum::EggShake, GetObject(), /*Pitch=*/false, /*CreateGameObject=*/false,
                                    /*In3D=*/true);
    }
}

// The integer range leaves out its upper end: a timerToShake of 10 gives a wait of 8, 9, 10 or 11
// seconds.
void EggShakeAnimation::Rewind() { timer = timerToShake + static_cast<float>(Random::Range(-2, 2)); }
