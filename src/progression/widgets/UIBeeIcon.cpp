#include "progression/widgets/UIBeeIcon.h"

#include <fmt/format.h>

#include "platform/assets/Addressables.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "progression/widgets/RarityName.h"

void UIBeeIcon::Set(BeeRareType beeLevel) {
    if (ItemIcon) {
        Addressables::LoadSprite(fmt::format("BeeIcons/Bee_{}.png", RarityIndex(beeLevel)),
                                 {*this, &UIBeeIcon::OnImageLoaded});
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
    if (ItemIcon) ItemIcon->SetColor(colorToSet);
}

void UIBeeIcon::OnImageLoaded(const Sprite* picture) {
    if (picture && ItemIcon) ItemIcon->SetSprite(picture).GetObject().SetActive(true);
}
