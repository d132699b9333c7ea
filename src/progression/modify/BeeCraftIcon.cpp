/*
 * Draws one bee cell from the rarity of its record and its blocked flag, and passes a press of its
 * button up to the screen that holds the grid. Creation looks for the button and, when there is
 * one, for that screen. The setters for the blocked, selected and cursor states store a flag and
 * bring the scene objects in line with it, so these flags should be changed through them. A new
 * record is not drawn by itself: after assigning one, call a method that ends in `FillIcon`.
 */
#include "progression/modify/BeeCraftIcon.h"

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "progression/modify/BeeCraftPanel.h"
#include "progression/modify/CraftIconsColorsSO.h"
#include "progression/modify/IBeeModifyPanel.h"
#include "progression/modify/SingleToneBeeModify.h"
#include "progression/widgets/RarityName.h"
#include "progression/widgets/UIBeeIcon.h"

namespace {

constexpr Color kTitleColor{0, 0.5294118f, 1, 1};
constexpr Color kTitlePanelColor{0.9f, 0.9f, 0.9f, 1};
constexpr float kBlockedAlpha = 0.3f;
/// By then the grid has put the icon in its place.
constexpr int kFramesToSettle = 3;

}  // namespace

void BeeCraftIcon::OnCreate() {
    Button = GetObject().GetInChildren<::Button>();
    // An icon without a button never looks for its screen, so `TrySelect` and `SetBlocked` may be
    // called only on one that has a button.
    if (!Button) return;
    Button->OnClick.Subscribe(*this, &BeeCraftIcon::TrySelect);
    mainPanel = GetObject().GetInParents<IBeeModifyPanel>();
}

void BeeCraftIcon::OnStart() {
    if (ClickCursor) Run(LiftCursor());
}

Routine BeeCraftIcon::LiftCursor() {
    for (int frame = 0; frame < kFramesToSettle; ++frame) co_await NextFrame();
    // Behind the whole grid in the tree, the hand is drawn over every icon.
    ClickCursor->SetParent(GetObject().Parent()->Parent(), Keep::WorldPlacement);
}

void BeeCraftIcon::OnDestroy() {
    // `LiftCursor` may have moved the hand out of this object's subtree, so it would otherwise
    // outlive the icon.
    if (ClickCursor) ClickCursor->Destroy();
}

void BeeCraftIcon::FillIcon() {
    const float alpha = blocked ? kBlockedAlpha : 1;
    beeTitle->SetText(RarityName(Rarity())).SetColor(kTitleColor.WithAlpha(alpha));
    BeeIcon->SetIconColor(kWhite.WithAlpha(alpha));
    // A blocked icon keeps the frame, bee picture and panel colour from its last full drawing.
    if (blocked) return;
    BeeIcon->SetBackground(craftIconsColorsSO->GetColor(Rarity()));
    BeeIcon->Set(Rarity());
    textPanelImage->SetColor(kTitlePanelColor);
}

void BeeCraftIcon::SetBlocked(bool value) {
    blocked = value;
    FillIcon();
    Button->SetInteractable(!blocked);
}

void BeeCraftIcon::SetYOffset(float yOffset) {
    // With three columns, siblings 1, 4 and 7 stand in the middle, as 7 % 3 is 1. The sibling
    // index must therefore be final before this call.
    const bool inTheMiddle = GetObject().SiblingIndex() % BeeCraftPanel::kColumns == 1;
    for (int child : {0, 1}) {
        RectTransform::Of(GetObject().Child(child)).SetAnchoredPosition({0, inTheMiddle ? yOffset : 0});
    }
    // `BeeModifyScreen::AddIcon` assigns the record without drawing it, so new grid icons get
    // their picture here.
    FillIcon();
}

void BeeCraftIcon::ShowEnchantIcon(bool show) { EnchantIcon->GetObject().SetActive(show); }

void BeeCraftIcon::SetEnchantmentIcon(const ::BeeData& beeData) {
    EnchantIcon->SetSprite(SingleToneBeeModify::I().GetEnchantmentBeeIconSprite(beeData));
}

void BeeCraftIcon::TrySelect() { mainPanel->Select(*this); }

void BeeCraftIcon::SetSelected(bool value) {
    selected = value;
    selectedIndicaor->SetActive(value);
}

void BeeCraftIcon::SetShowCursor(bool value) {
    showCursor = value;
    ClickCursor->SetActive(value);
}
