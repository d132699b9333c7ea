#pragma once

#include "platform/scene/SceneObject.h"

/// The pop-up over an egg that the player cannot pay for.
class PopUpBillBoard final : public Component {
public:
    void UpdateButton() { AdButton->SetActive(true); }

    Ref<SceneObject> AdButton;
    /// Wired by the egg's template alone.
    Ref<SceneObject> FreeCollectButton;

private:
    void OnStart() override { UpdateButton(); }
};
