/*
 * Builds the popups that offer a reward for watching an advertisement, and makes them reachable
 * through the game mode. `AddPanel` turns one `Reward` into a closed window with picture, texts, a
 * watch button and a decline button, and fills in the `UIOfferPanel` that runs it.
 * `BuildRewardPanels` calls it for each reward, then hands the set to a new `GameUI`, which it
 * stores in `level.mode.UI`.
 */
#include "platform/ui/CanvasGroup.h"
#include "progression/offers/GameUI.h"
#include "progression/offers/UIOfferPanel.h"
#include "scenes/kit/Kit.h"
#include "scenes/level/Level.h"
#include "world/level/GameMode.h"

namespace {

struct Reward {
    Offer offer;
    // The stem of the object names: "Chest" gives "ChestPanel", "ChestWatch" and "ChestDecline".
    std::string name;
    std::string_view art;
    /// Text keys. A chest has no headline of its own: its amount comes from its cell.
    std::string_view title, headline, description;
};

UIOfferPanel& AddPanel(SceneObject& parent, const Reward& reward) {
    const kit::PopupParts popup = kit::Popup(parent, reward.name + "Panel", {460, 640}, reward.title);
    SceneObject& window = popup.window;
    popup.root.SetActive(false);
    kit::SoundOnOpening(popup.root);

    auto& panel = popup.root.Add<UIOfferPanel>();
    panel.CurrentOffer = reward.offer;
    panel.backGround = popup.backdrop;
    panel.AppearFromCenter = {window.GetTransform()};
    // The group is on the window and not on the popup's root, so it covers the buttons and texts
    // but leaves the backdrop out.
    panel.controls = window.Add<CanvasGroup>();

    // Added before the picture so that it is drawn behind it.
    kit::Sunburst(window, kit::Top(0, -14, 330, 330));
    kit::FloatingIcon(window, reward.art, kit::Top(0, -60, 300, 240));
    // Measured from the foot of the window, the decline button takes 32 to 96, the watch button
    // 104 to 186, the description 198 to 280 and the headline 284 to 332. A taller part runs into
    // the one above it.
    panel.customText = kit::Title(window, reward.headline, kit::Bottom(0, 284, 400, 48), 34).SetWrap(false);
    kit::Body(window, reward.description, kit::Bottom(0, 198, 400, 82));

    panel.AdButton = kit::AdButton(window, reward.name + "Watch", kit::Bottom(0, 104, 320, 82), {}, "SID_GET_FREE");
    panel.acceptAdButton = panel.AdButton;
    panel.DeclineButton = kit::PlainButton(window, reward.name + "Decline", kit::Bottom(0, 32, 240, 64),
                                           "SID_NO_THANKS", {}, kit::Tone::Cream);
    return panel;
}

}  // namespace

void BuildRewardPanels(Level& level) {
    SceneObject& root = kit::Group(level.popups, "RewardPanels");
    auto& panels = root.Add<UIRewardPanels>();
    panels.HoneyX3Panel = AddPanel(root, {Offer::HoneyX3, "TripleHoney", "art/triple_honey", "SID_TRIPLE_HONEY",
                                          "SID_TRIPLE_HONEY_GAIN", "SID_TRIPLE_HONEY_TEXT"});
    panels.GoldenFlowerPanel =
        AddPanel(root, {Offer::Flower, "GoldenFlowers", "art/golden_flower", "SID_GOLDEN_FLOWERS",
                        "SID_GOLDEN_FLOWERS_GAIN", "SID_GOLDEN_FLOWERS_TEXT"});
    panels.SuperBeePanel = AddPanel(root, {Offer::SuperBee, "SuperBee", "art/super_bee", "SID_SUPER_BEE",
                                           "SID_SUPER_BEE_GAIN", "SID_SUPER_BEE_TEXT"});
    panels.ChestPanel = AddPanel(root, {Offer::Chest, "Chest", "art/chest", "SID_CHEST", "", "SID_CHEST_TEXT"});
    // `Offer::None`, since this reward is not among the offers that have an icon in the HUD.
    panels.CartPanel = AddPanel(root, {Offer::None, "SecondBase", "art/cart", "SID_SECOND_BASE", "SID_SECOND_BASE_GAIN",
                                       "SID_SECOND_BASE_TEXT"});

    level.mode.UI = root.Add<GameUI>();
    level.mode.UI->UIOfferPanels = panels;
}
