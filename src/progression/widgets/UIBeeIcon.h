#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Component.h"
#include "world/records/BeeKinds.h"

class Image;
class Label;
class Sprite;

/// The picture of a bee of some rarity, with its frame and the rarity's name. Each of the three may be left out.
class UIBeeIcon final : public Component {
public:
    /// The picture arrives by the next frame and activates `ItemIcon`, so a template leaves that switched off.
    void Set(BeeRareType beeLevel);
    /// These two also activate the frame.
    void SetColor(Color backColor);
    void SetBackground(const Sprite* sprite);
    void SetIconColor(Color colorToSet);

    Ref<Image> ItemIcon;
    Ref<Image> BackgroundImage;
    Ref<Label> RarityLabel;

private:
    void OnImageLoaded(const Sprite* picture);
};
