#pragma once

#include "platform/scene/Component.h"

class MeshRenderer;

/// Makes a flower wobble when it is picked, by driving the jelly parameters of its material.
class JellyBumpReceiver final : public Component {
public:
    void Bump();

    int materialToBump = 0;

private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<MeshRenderer> modelRenderer;
    /// Game seconds since the last bump.
    float controlTime = 0;
};
