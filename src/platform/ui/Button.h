#pragma once

#include "platform/core/Event.h"
#include "platform/ui/Image.h"
#include "platform/ui/Pointer.h"

/// Makes the whole rect of its object, and the graphics below it, something to click.
class Button final : public Component, public IPointerClickHandler {
public:
    Event<> OnClick;

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    /// Enabled and interactable, and so is every canvas group above it.
    bool Clickable() const;

    /// The button's face: the image that was set, else the one on its own object; null when there is neither.
    Image* GetImage() const;
    void SetImage(Image& value) { image = value; }
    /// Drawn in place of the face's sprite while the button is not interactable. Without one the face is dimmed.
    const Sprite* DisabledSprite() const { return disabledSprite; }
    void SetDisabledSprite(std::string_view address);

private:
    void OnCreate() override { RectTransform::Of(GetObject()); }
    void OnPointerClick(const PointerEvent& /*event*/) override { OnClick.Raise(); }

    Ref<Image> image;
    const Sprite* disabledSprite = nullptr;
    bool interactable = true;
};
