#pragma once

#include "platform/scene/Component.h"
#include "world/records/BeeData.h"

class Button;
class IBeeModifyPanel;
class Image;
class Label;
class UIBeeIcon;
struct CraftIconsColorsSO;

/// A bee in its hexagonal frame. With a button among its children it is a cell of a screen's grid and reports its
/// taps to that screen; without one it is only a picture.
class BeeCraftIcon final : public Component {
public:
    /// Draws the record's rarity; a blocked icon only turns pale.
    void FillIcon();
    /// Stores `blocked`, redraws, and lets the button be pressed exactly when the icon is free.
    void SetBlocked(bool value);
    /// Shifts the icon by that much when it stands in the middle of its row of three.
    void SetYOffset(float yOffset);
    void ShowEnchantIcon(bool show);
    void SetEnchantmentIcon(const ::BeeData& beeData);

    void TrySelect();
    void Select() { SetSelected(true); }
    void UnSelect() { SetSelected(false); }
    bool Selected() const { return selected; }
    void SetSelected(bool value);
    /// The tutorials' pointing hand.
    bool ShowCursor() const { return showCursor; }
    void SetShowCursor(bool value);

    BeeRareType Rarity() const { return BeeData->BeeLevel; }

    BeeDataPtr BeeData = MakeBeeData();
    bool blocked = false;
    /// Found when the icon is created.
    Ref<::Button> Button;

    // Set by the template. The mark, the badge and the hand are needed only in a grid.
    std::shared_ptr<const CraftIconsColorsSO> craftIconsColorsSO;
    /// Its background is the frame, which is also the button's face.
    Ref<UIBeeIcon> BeeIcon;
    Ref<Label> beeTitle;
    Ref<Image> textPanelImage;
    Ref<SceneObject> selectedIndicaor;
    Ref<Image> EnchantIcon;
    Ref<SceneObject> ClickCursor;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    Routine LiftCursor();

    Ref<IBeeModifyPanel> mainPanel;
    bool selected = false;
    bool showCursor = false;
};
