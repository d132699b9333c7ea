#include "platform/audio/AudioListener.h"

#include "platform/audio/AudioMixer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Transform.h"

Vec3 AudioListener::OffsetOf(Vec3 point) const {
    const Vec3 offset = point - GetTransform().Position();
    return Facing ? glm::inverse(Facing->Rotation()) * offset : offset;
}

void AudioListener::OnEnable() { Engine::Get<AudioMixer>().SetListener(*this); }
