/*
 * Works out whether a button may be clicked, from its own state and the canvas groups from its
 * object up to the root, and which image is its face.
 */
#include "platform/ui/Button.h"

#include "platform/render/Sprite.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/CanvasGroup.h"

bool Button::Clickable() const {
    for (const SceneObject* object = &GetObject(); object; object = object->Parent()) {
        const auto* group = object->Get<CanvasGroup>();
        // A disabled group has no say.
        if (group && group->Enabled() && !group->Interactable()) return false;
    }
    return interactable && Enabled();
}

Image* Button::GetImage() const { return image ? image.Get() : GetObject().Get<Image>(); }

void Button::SetDisabledSprite(std::string_view address) { disabledSprite = Sprite::Load(address); }
