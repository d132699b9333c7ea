/*
 * Gives the mixer the place of a sound relative to the listener.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/AudioMixer.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Transform.h"

Vec3 AudioListener::OffsetOf(Vec3 point) const {
    const Vec3 offset = point - GetTransform().Position();
    const Camera* camera = Camera::Main();
    // The inverse rotation turns a world offset into the camera's axes. Without a main camera it
    // stays in world axes.
    return camera ? glm::inverse(camera->GetTransform().Rotation()) * offset : offset;
}

void AudioListener::OnEnable() { Engine::Get<AudioMixer>().SetListener(*this); }
