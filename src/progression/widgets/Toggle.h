#pragma once

#include "platform/scene/SceneObject.h"

/// The two looks of a switch, of which one is active at a time.
class Toggle final : public Component {
public:
    bool Pressed() const { return pressed; }
    void SetPressed(bool value) {
        pressed = value;
        pressedGameObject->SetActive(false);
        unpressedGameObject->SetActive(false);
        (pressed ? pressedGameObject : unpressedGameObject)->SetActive(true);
    }
    void Press() { SetPressed(!pressed); }

    Ref<SceneObject> pressedGameObject;
    Ref<SceneObject> unpressedGameObject;

private:
    bool pressed = false;
};
