/*
 * Puts together the widgets that show a bee: the pressable icon of the grid, a plain display icon,
 * a small slot plate and a portrait with a live model. The first three share `AddFramedPicture`,
 * whose picture starts switched off. Rarity looks come from one table kept in an engine system.
 * The functions lay out the parts and link them to their components, but choose no bee.
 */
#include "scenes/modify/BeeIcons.h"

#include "platform/assets/Config.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/ui/ModelView.h"
#include "progression/modify/BeeCraftIcon.h"
#include "progression/modify/CraftIconsColorsSO.h"
#include "progression/modify/SelectedBeeIcon.h"
#include "progression/widgets/UIBeeIcon.h"
#include "scenes/bees/BeeTemplates.h"
#include "scenes/kit/Kit.h"
#include "world/bees/BeeVisual.h"

namespace modify {
namespace {

const Vec2 kFrameSize{175, 156};

// Reads the config when the system is constructed, not once per icon. Icons and slots hold shared
// pointers to the same table, which is const, so none can change it for the others.
struct RaritySprites final : System {
    std::shared_ptr<const CraftIconsColorsSO> table =
        std::make_shared<CraftIconsColorsSO>(LoadConfig<CraftIconsColorsSO>("config/rarity_icons.json"));
};

/// A frame with room for the picture, which is switched on when it has loaded.
UIBeeIcon& AddFramedPicture(kit::Node parent, const kit::Spot& frame, const kit::Spot& picture) {
    auto& view = parent->Add<UIBeeIcon>();
    view.BackgroundImage = kit::Shape(parent, "frames/Empty", frame);
    view.ItemIcon = kit::Icon(view.BackgroundImage, "", picture);
    view.ItemIcon->GetObject().SetActive(false);
    return view;
}

// `icon` may sit on another object than `parent`. Both callers keep it on the root and pass the
// body, which receives the `UIBeeIcon` and all the visible parts.
void AddFace(BeeCraftIcon& icon, SceneObject& parent) {
    icon.craftIconsColorsSO = Engine::Get<RaritySprites>().table;
    icon.BeeIcon = AddFramedPicture(parent, kit::Sized(kFrameSize.x, kFrameSize.y), kit::Center(0, 16, 108, 108));
    icon.textPanelImage = kit::Shape(parent, "ui/pill", kit::Center(0, -44, 132, 30));
    icon.beeTitle = kit::Amount(icon.textPanelImage, "", kit::Fill(6, 0, 6, 0), 18);
    // The title's blue is too light for its grey panel without a dark edge.
    icon.beeTitle->SetOutline(Color::Hex(0x06214D), 0.06f);
}

void BuildGridIcon(SceneObject& root) {
    kit::Place(root, kit::Sized(kGridCell.x, kGridCell.y));
    auto& icon = root.Add<BeeCraftIcon>();

    // The honeycomb shifts these two children. The frame's points reach beyond the button, between its neighbours.
    SceneObject& body = kit::Group(root, "Bee");
    SceneObject& overlay = kit::Group(root, "Overlay");
    AddFace(icon, body);
    // `AddFace` has to come first, because the button takes over the background image which it
    // creates.
    Button& button = kit::MakePressable(body);
    button.SetImage(*icon.BeeIcon->BackgroundImage);
    button.SetDisabledSprite("frames/Empty");

    icon.EnchantIcon = kit::Icon(body, "", kit::Center(-44, 46, 40, 40));
    icon.selectedIndicaor = kit::Icon(body, "icons/selected", kit::Center(42, 48, 46, 46)).GetObject();
    icon.selectedIndicaor->SetActive(false);
    // The hand goes on the overlay and not on the body, which keeps it out of the pressable part.
    icon.ClickCursor = kit::PointingHand(overlay, {14, 4});
    icon.ClickCursor->SetActive(false);
}

}  // namespace

Template GridIcon() { return {"BeeIcon", BuildGridIcon}; }

// Has the same face as the grid's icon but no button, and leaves `EnchantIcon`, `selectedIndicaor`
// and `ClickCursor` unset.
BeeCraftIcon& AddDisplayIcon(kit::Node parent, const kit::Spot& spot, float scale) {
    SceneObject& root = kit::Group(parent, "BeeIcon", spot);
    SceneObject& body = kit::Group(root, "Bee");
    // The scale goes on the body, so the face shrinks or grows as a whole while the root keeps the
    // size given by `spot`.
    body.GetTransform().SetLocalScale(scale);
    auto& icon = root.Add<BeeCraftIcon>();
    AddFace(icon, body);
    return icon;
}

SelectedBeeIcon& AddSlotPlate(kit::Node parent, const kit::Spot& spot) {
    SceneObject& root = kit::Group(parent, "Slot", spot);
    auto& slot = root.Add<SelectedBeeIcon>();
    slot.CraftIconsColors = Engine::Get<RaritySprites>().table;
    slot.BeeIcon = AddFramedPicture(root, kit::Sized(58, 52), kit::Fill(5));
    // The slot and its `BeeIcon` refer to the same two images, so a change through one shows in
    // the other.
    slot.beeImage = slot.BeeIcon->ItemIcon;
    slot.beeBackground = slot.BeeIcon->BackgroundImage;
    slot.BeeIcon->RarityLabel = kit::Outlined(slot.beeBackground, "", kit::Bottom(0, -26, 164, 28), 20);
    // The picture and the label are children of the background, so this hides all three at once.
    // To show a bee, both the background and the picture have to be switched on.
    slot.beeBackground->GetObject().SetActive(false);
    return slot;
}

SelectedBeeIcon& AddPortrait(kit::Node parent, const kit::Spot& spot) {
    SceneObject& root = kit::Group(parent, "Portrait", spot);
    ModelView& view = ModelView::AddTo(kit::Group(root, "Model"), {0, 1.2f, -4.6f}, {0, 0.1f, 0});
    view.GetCamera().fieldOfView = 30;

    auto& portrait = root.Add<SelectedBeeIcon>();
    // The bee is created on the view's own stage and not in the level. The portrait has no framed
    // picture, so its `BeeIcon` gets a label only.
    portrait.selectedBeeSkin = bees::DisplayBee().Instantiate(&view.Stage()).Require<BeeVisual>();
    portrait.BeeIcon = root.Add<UIBeeIcon>();
    // Label and letters follow the portrait's width: 315 gives a label 45 high with text of size
    // 35. The root must have its size by now, since it is read only once.
    const float width = RectTransform::Of(root).Size().x;
    portrait.BeeIcon->RarityLabel = kit::Outlined(root, "", kit::Bottom(0, -8, width, width / 7), width / 9);
    return portrait;
}

}  // namespace modify
