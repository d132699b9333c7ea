/*
 * Fills those pieces of a bee icon that are present and skips the others. Set asks for the picture
 * by its address and also tries the copy that may already be loaded. Both ways end in
 * OnImageLoaded, so the icon is switched on as soon as either brings a picture.
 */
#include "progression/widgets/UIBeeIcon.h"

#include <fmt/format.h>

#include "platform/assets/Addressables.h"
#include "platform/render/Sprite.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "progression/widgets/RarityName.h"

void UIBeeIcon::Set(BeeRareType beeLevel) {
    if (ItemIcon) {
        const std::string address = fmt::format("BeeIcons/Bee_{}.png", RarityIndex(beeLevel));
        Addressables::LoadSprite(address, {*this, &UIBeeIcon::OnImageLoaded});
        // Lists are rebuilt in full view, and would blink if they waited for pictures that they showed a frame ago.
        OnImageLoaded(Sprite::Loaded(address));
    }
    if (RarityLabel) RarityLabel->SetText(RarityName(beeLevel));
}

void UIBeeIcon::SetColor(Color backColor) {
    if (!BackgroundImage) return;
    BackgroundImage->SetColor(backColor);
    BackgroundImage->GetObject().SetActive(true);
}

void UIBeeIcon::SetBackground(const Sprite* sprite) {
    if (BackgroundImage) BackgroundImage->SetSprite(sprite).GetObject().SetActive(true);
}

void UIBeeIcon::SetIconColor(Color colorToSet) {
    // Only tints. Unlike the frame's setters it does not activate the image, which waits for its
    // picture.
    if (ItemIcon) ItemIcon->SetColor(colorToSet);
}

void UIBeeIcon::OnImageLoaded(const Sprite* picture) {
    // A null picture changes nothing, so the icon keeps what it showed until one arrives.
    if (picture && ItemIcon) ItemIcon->SetSprite(picture).GetObject().SetActive(true);
}
