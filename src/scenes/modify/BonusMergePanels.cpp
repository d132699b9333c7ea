/*
 * Builds the bonus offer that can follow a merge: a backdrop, the offer, the question asked before
 * declining and the panel with the new bee, all under one group. Each builder stores its window
 * and the icons or prices to be filled in later in fields of `screen`, and its buttons call
 * methods of `BeeCraftMainPanel`, which thereby moves from one window to the next. The backdrop
 * goes in first, so that it lies behind the windows.
 */
#include "scenes/modify/BonusMergePanels.h"

#include "progression/merge/BeeCraftMainPanel.h"
#include "progression/modify/BeeCraftIcon.h"
#include "scenes/hud/Sliding.h"
#include "scenes/kit/Kit.h"
#include "scenes/modify/BeeIcons.h"

namespace modify {
namespace {

/// Clears the tallest screen.
constexpr float kSlideDistance = 1100;
constexpr float kCountsHeight = 150;

// At 0.79 the icon of 175 by 156 measures about 138 by 123 and so roughly fills its place of 134
// by 124. The pill is a child of the icon and therefore goes where the icon goes. Its text starts
// empty and is reached through the returned pair.
BeeCraftMainPanel::BeeCount AddCount(SceneObject& row) {
    BeeCraftIcon& icon = AddDisplayIcon(row, kit::Sized(134, 124), 0.79f);
    SceneObject& pill = kit::Shape(icon, "ui/counter", kit::TopRight(0, 6, 56, 38)).GetObject();
    return {icon, kit::Amount(pill, "", kit::Fill(6, 6, 6, 2), 22)};
}

SceneObject& AddPlus(SceneObject& row) { return kit::Icon(row, "icons/plus", kit::Sized(28, 28)).GetObject(); }

/// A white card across the window, `depth` below its top, with a row on it.
SceneObject& AddCountsRow(SceneObject& window, float depth, float spacing) {
    return kit::Row(kit::Card(window, "Bees", kit::Top(0, -depth, 480, kCountsHeight)), "Counts", kit::Fill(), spacing);
}

// The rays are added before the icon so that they lie behind it. They are 250 square and stick out
// of the group of 220 by 190, while the icon at 1.1, about 193 by 172, stays inside.
BeeCraftIcon& AddPrize(SceneObject& window, float x, Color rays) {
    SceneObject& prize = kit::Group(window, "Prize", kit::Bottom(x, 196, 220, 190));
    kit::Sunburst(prize, kit::Sized(250, 250), rays);
    return AddDisplayIcon(prize, kit::Fill(), 1.1f);
}

void AddOffer(BeeCraftMainPanel& screen, SceneObject& layer) {
    SceneObject& window = kit::Window(layer, "BonusOffer", kit::Sized(520, 730), "SID_BONUS_MERGE").window;
    screen.EndMergePanel = MakeSlidingIn(window, AppearMenuPart::Direction::Down, kSlideDistance);
    kit::Body(window, "SID_BONUS_MERGE_TEXT", kit::Top(0, -56, 470, 76), 20);

    // Three counts of 134, two pluses of 28 and four gaps of 2 come to 466, which just fits the
    // card's 480. A wider icon or gap has to be paid for elsewhere in the row.
    SceneObject& row = AddCountsRow(window, 142, 2);
    screen.offerEntries[0] = AddCount(row);
    screen.firstPlus = AddPlus(row);
    screen.offerEntries[1] = AddCount(row);
    screen.secondPlus = AddPlus(row);
    screen.offerEntries[2] = AddCount(row);

    // The sprite points right; a turn of -90 degrees makes it point down, from the bees that are
    // counted to the prizes.
    SceneObject& arrow = kit::Icon(window, "icons/arrow_right", kit::Top(0, -298, 56, 56)).GetObject();
    arrow.GetTransform().SetLocalRotation(Euler({0, 0, -90}));
    screen.iconResult = AddPrize(window, -124, Color::Hex(0xFFE9A8));
    screen.iconResultVIP = AddPrize(window, 124, kit::kHoney);
    kit::Body(window, "SID_BONUS_MERGE_OR", kit::Bottom(0, 276, 50, 30));

    // Both buttons are centred on the same x as their prizes, -124 and 124. Being 226 wide, they
    // run from 11 to 237 on either side of the middle.
    screen.EndCraftButton =
        kit::BuyButton(window, "BonusForCrystals", kit::Bottom(-124, 104, 226, 86), kit::kCrystalIcon,
                       {screen, &BeeCraftMainPanel::EndAcceptMerge}, "SID_MERGE_ACTION");
    screen.EndMergePrize = kit::PriceOf(screen.EndCraftButton);
    screen.EndCraftVIPButton = kit::AdButton(window, "BonusForAd", kit::Bottom(124, 104, 226, 86),
                                             {screen, &BeeCraftMainPanel::EndTryAdAcceptMerge}, "SID_MERGE_FREE");
    // Declining only leads on to the question; `EndNoThanks` is reached from there.
    kit::PlainButton(window, "BonusDecline", kit::Bottom(0, 30, 240, 62), "SID_NO_THANKS",
                     {screen, &BeeCraftMainPanel::EndConfirmCancelPanelOn}, kit::Tone::Cream);
}

// Slides the opposite way to the offer. The red button leads to `EndNoThanks`, the other one back
// to the offer. Together they span -237 to 237, with a gap of 18 between them, as their widths
// differ.
void AddDeclineQuestion(BeeCraftMainPanel& screen, SceneObject& layer) {
    SceneObject& window = kit::Window(layer, "BonusQuestion", kit::Sized(520, 430), "SID_BONUS_SURE").window;
    screen.EndMergePanelCancelConfirm = MakeSlidingIn(window, AppearMenuPart::Direction::Up, kSlideDistance);
    kit::Body(window, "SID_BONUS_SURE_TEXT", kit::Top(0, -56, 460, 70));

    SceneObject& row = AddCountsRow(window, 136, 16);
    for (BeeCraftMainPanel::BeeCount& entry : screen.cancelEntries) entry = AddCount(row);

    kit::PlainButton(window, "BonusLeave", kit::Bottom(-108, 38, 258, 78), "SID_BONUS_LEAVE",
                     {screen, &BeeCraftMainPanel::EndNoThanks}, kit::Tone::Red);
    kit::PlainButton(window, "BonusBack", kit::Bottom(138, 38, 198, 78), "SID_BONUS_BACK",
                     {screen, &BeeCraftMainPanel::EndMergePanelOn});
}

// Unlike the other two windows this one has no sliding part and is switched on through its node,
// so it must start inactive. Its button ends in `EndNoThanks` too, the same way out as after
// declining.
void AddNewBee(BeeCraftMainPanel& screen, SceneObject& layer) {
    SceneObject& window = kit::Window(layer, "BonusBee", kit::Sized(460, 560), "SID_MERGE_RESULT").window;
    window.SetActive(false);
    kit::SoundOnOpening(window);
    screen.EndNewBeeConfirm = window;

    SceneObject& prize = kit::Group(window, "Prize", kit::Top(0, -16, 380, 380));
    kit::Sunburst(prize, kit::Fill());
    screen.EndBeeIconConfirm = AddDisplayIcon(prize, kit::Fill(), 1.55f);
    kit::Body(window, "SID_BONUS_BEE_TEXT", kit::Bottom(0, 124, 400, 64));
    kit::PlainButton(window, "BonusBeeOk", kit::Bottom(0, 34, 280, 80), "SID_MERGE_DONE",
                     {screen, &BeeCraftMainPanel::EndNoThanks});
}

}  // namespace

void AddBonusMergePanels(BeeCraftMainPanel& screen, SceneObject& layer) {
    SceneObject& root = kit::Group(layer, "BonusMerge");
    screen.EndMergeBackground = kit::Backdrop(root);
    screen.EndMergeBackground->GetObject().SetActive(false);
    AddOffer(screen, root);
    AddDeclineQuestion(screen, root);
    AddNewBee(screen, root);
}

}  // namespace modify
