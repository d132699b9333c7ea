/*
 * Builds the merging screen with its three pedestals, the windows that follow a merge and the door
 * that opens it. The shared frame comes first, as it supplies the stage, the row of buttons and
 * the sliding parts that the other builders attach themselves to. Dismissing the result leads on
 * to the offer of an upgrade through `ShowExtraUpgrade`. These windows and the bonus panels are
 * siblings of the screen, added after it and so in front of it.
 */
#include "platform/model/Models.h"
#include "platform/ui/ModelView.h"
#include "progression/merge/BeeCraftMainPanel.h"
#include "progression/merge/PlayAnimOnApear.h"
#include "progression/merge/RecieveCraftedBee.h"
#include "progression/merge/RectCopyPosition.h"
#include "progression/merge/UIUpgradeCraftedBee.h"
#include "progression/modify/DeformMerge.h"
#include "scenes/Scenery.h"
#include "scenes/kit/Kit.h"
#include "scenes/level/Level.h"
#include "scenes/modify/BeeIcons.h"
#include "scenes/modify/BonusMergePanels.h"
#include "scenes/modify/ScreenFrame.h"
#include "world/bees/BeeVisual.h"
#include "world/level/TriggerEvent.h"

namespace {

/// From one pedestal to the next, on the screen.
constexpr float kSlotSpacing = 174;
constexpr float kBeeScale = 1.12f;
constexpr Color kCardColor = Color::Hex(0x4B2A94);
// Shared by the button and the target of the tutorial hand, so that the two cannot drift apart.
const kit::Spot kCrystalButtonSpot = kit::Left(22, 0, 300, 78);

/// The pedestals hop one after the other each time that the screen has slid in.
Animator& AddWelcome(BeeCraftMainPanel& screen, SceneObject& platform) {
    constexpr float kHopSeconds = 0.35f, kDelay = 0.09f, kHeight = 0.3f;
    // Each pedestal follows a parabola that peaks at 0.3 halfway through its 0.35 seconds. Taking
    // the delay off `seconds` for each part makes the next one lag: at 0.2 seconds the three are
    // 57, 31 and 6 percent through. A negative time is clamped to 0, so a pedestal waits on the
    // ground for its turn.
    const auto hop = [](float seconds, Animator::Pose pose) {
        for (Animator::PartPose& pedestal : pose) {
            const float progress = Clamp01(seconds / kHopSeconds);
            pedestal.offset.y = 4 * kHeight * progress * (1 - progress);
            // The turn runs up to 60 degrees and then drops back to 0, which goes unnoticed only
            // with a model that looks the same after a sixth of a turn.
            pedestal.degrees.y = progress < 1 ? 60 * progress : 0;
            seconds -= kDelay;
        }
    };
    auto& animator = platform.Add<Animator>();
    animator.onRealTime = true;
    animator.AddState({.name = "Rest"});
    animator.AddState({.name = "Hop", .animate = hop});
    animator.AddTransition({.to = "Hop", .parameter = "Appear", .blendSeconds = 0});
    // 0.35 + 2 * 0.09 = 0.53 seconds, the moment when the third pedestal lands. A fourth one would
    // need another delay here, or its hop would be cut short.
    animator.AddTransition({.from = "Hop", .to = "Rest", .after = kHopSeconds + 2 * kDelay, .blendSeconds = 0});

    // Ties the animation to the screen's sliding part, which the frame must already have created.
    auto& welcome = platform.Add<PlayAnimOnApear>();
    welcome.menuPart = screen.mainPanelManuPart;
    welcome.anim = animator;
    return animator;
}

/// `side` is -1, 0 or 1. Answers the holder of the slot's bee.
Transform& AddSlot(BeeCraftMainPanel& screen, const modify::ScreenParts& parts, Animator& platform, float side) {
    // The pedestal and the bee get the same sideways offset but different parents. The pedestal
    // belongs to the platform, which hops; the bee's holder belongs to `deformMerge`, so a hop
    // does not lift the bee.
    const Vec3 place{side * DeformMerge::kSideDistance, 0, 0};
    SceneObject& pedestal = AddChildAt(platform.GetObject(), "Pedestal", place);
    AddModel(pedestal, "stages/pedestal");
    // The order in which parts are added is the order in which the hop reaches them.
    platform.AddPart(pedestal.GetTransform());
    SceneObject& holder = AddChildAt(screen.deformMerge->GetObject(), "Monster", place);
    holder.GetTransform().SetLocalScale(kBeeScale);
    SceneObject& bee = bees::DisplayBee().Instantiate(&holder);
    // The slot starts empty, so the model is hidden and the grey icon takes its place.
    bee.SetActive(false);

    SceneObject& vacancy = kit::Group(parts.area, "Vacancy", kit::Top(side * kSlotSpacing, -168, 84, 84));
    kit::FloatingIcon(vacancy, "BeeIcons/Grey_0", kit::Fill()).SetAlpha(0.45f);

    SelectedBeeIcon& slot = modify::AddSlotPlate(parts.slotPictures, kit::Top(side * kSlotSpacing, -314, 80, 60));
    slot.selectedBeeSkin = bee.Require<BeeVisual>();
    slot.emptySlot = vacancy;
    // Both lists grow by one for each slot, so the same index means the same slot in both.
    screen.selectedBeeIcons.emplace_back(slot);
    screen.mergeIcons.emplace_back(RectTransform::Of(slot.GetObject()));
    return holder.GetTransform();
}

// The slots must be added from left to right, as this sets both their index and the order of the
// hops. Only the holders at the sides are handed to `deformMerge`; the middle one, whose transform
// is dropped here, already stands at its centre.
void AddPlatform(BeeCraftMainPanel& screen, const modify::ScreenParts& parts) {
    Animator& platform = AddWelcome(screen, parts.view.Stage().AddChild("Platform"));
    screen.deformMerge->LeftMonster = AddSlot(screen, parts, platform, -1);
    AddSlot(screen, parts, platform, 0);
    screen.deformMerge->RightMonster = AddSlot(screen, parts, platform, 1);
}

// The two ways to pay share the group `Ways`, so that they can be hidden together when the ribbon
// is to be shown in the same row. The ribbon starts hidden.
void AddButtons(BeeCraftMainPanel& screen, SceneObject& row) {
    SceneObject& ways = kit::Group(row, "Ways");
    screen.MergePanelButton = ways;
    screen.MergeButton = kit::BuyButton(ways, "MergeForCrystals", kCrystalButtonSpot, kit::kCrystalIcon,
                                        {screen, &BeeCraftMainPanel::Merge}, "SID_MERGE_ACTION");
    screen.PriceText = kit::PriceOf(screen.MergeButton);
    screen.adButton = kit::AdButton(ways, "MergeForAd", kit::Right(-22, 0, 184, 78),
                                    {screen, &BeeCraftMainPanel::MergeForAd}, "SID_MERGE_FREE");

    screen.MergeMaximum = kit::Group(row, "Maximum");
    kit::Ribbon(screen.MergeMaximum, "SID_MERGE_MAXIMUM", kit::Sized(440, 72));
    screen.MergeMaximum->SetActive(false);
}

/// The row of buttons lies behind the roster's sheet and the hand in front of it, so the hand joins the row when that
/// has arrived.
void AddButtonHand(BeeCraftMainPanel& screen, const modify::ScreenParts& parts) {
    // Far above the screen, where the follower waits until the row has appeared for the first
    // time.
    constexpr float kOutOfSight = 5000;
    RectTransform& row = RectTransform::Of(parts.buttons);
    // Has the size of the row, so that a spot inside it means the same place as in the row once
    // the position has been copied.
    auto& follower = kit::Group(parts.area, "ButtonHand", kit::Top(0, kOutOfSight, row.Size().x, row.Size().y))
                         .Add<RectCopyPosition>();
    follower.copyPos = row;
    screen.ButtonsPanels->OnAppearEvent.Subscribe(follower, &RectCopyPosition::UpdateBackGround);
    screen.MergeButtonTutorialCursor = kit::PointingHand(kit::Group(follower, "Target", kCrystalButtonSpot), {10, -8});
    screen.MergeButtonTutorialCursor->SetActive(false);
}

RecieveCraftedBee& AddResultWindow(BeeCraftMainPanel& screen, SceneObject& layer) {
    const modify::ResultFrame frame = modify::AddResultFrame(layer, "MergeResult", "SID_MERGE_RESULT", kCardColor);
    auto& window = frame.root.Add<RecieveCraftedBee>();
    window.AlphaBackground = frame.backdrop;
    window.IconCenter = frame.center.GetTransform();
    window.Button = frame.buttons.GetTransform();
    window.beeicon = modify::AddPortrait(frame.center, kit::Center(0, -50, 480, 480));

    // Closes this window first and then asks the screen to go on with the upgrade. `root` refers
    // to the node and so outlives the local `frame`.
    const auto carryOn = [&screen, &root = frame.root] {
        root.SetActive(false);
        screen.ResetIconPosition();
        screen.ShowExtraUpgrade();
    };
    // Clear of where the next window's buttons cost something, for the sake of a double tap.
    kit::PlainButton(frame.buttons, "MergeResultOk", kit::Center(0, -20, 280, 80), "SID_MERGE_DONE", {screen, carryOn});
    return window;
}

// The buttons call the window's own methods, and it gets a reference to the screen to work with.
// It shows the bee as it is on the left and as it could be on the right.
UIUpgradeCraftedBee& AddUpgradeWindow(BeeCraftMainPanel& screen, SceneObject& layer) {
    const modify::ResultFrame frame = modify::AddResultFrame(layer, "MergeUpgrade", "SID_UPGRADE_BEE", kCardColor);
    auto& window = frame.root.Add<UIUpgradeCraftedBee>();
    window.BeeCraftMainPanel = screen;
    window.AlphaBackground = frame.backdrop;
    window.CenterPart = frame.center.GetTransform();
    window.Button = frame.buttons.GetTransform();

    window.beeicon = modify::AddPortrait(frame.center, kit::Center(-128, 6, 236, 236));
    window.beeToBeIcon = modify::AddPortrait(frame.center, kit::Center(128, 6, 236, 236));
    // Added after the portraits, so it lies over them: their inner edges are 10 from the middle,
    // while the arrow reaches 36 to either side.
    kit::FloatingIcon(frame.center, "icons/arrow_right", kit::Center(0, -10, 72, 72));
    kit::Outlined(frame.center, "SID_UPGRADE_BEE_TEXT", kit::Bottom(0, 36, 460, 70), 24);

    // Both this and the ad button span 23 to 101 above the middle of the row. The result's button,
    // in a frame laid out alike, ends at 20, so a second tap meant for it misses them. Keep that
    // gap when moving either.
    window.KrystalButton =
        kit::BuyButton(frame.buttons, "UpgradeForCrystals", kit::Left(28, 62, 296, 78), kit::kCrystalIcon,
                       {window, &UIUpgradeCraftedBee::OnKrystalClick}, "SID_UPGRADE_BEE_ACTION");
    window.KrystalPrice = kit::PriceOf(window.KrystalButton);
    kit::AdButton(frame.buttons, "UpgradeForAd", kit::Right(-28, 62, 178, 78),
                  {window, &UIUpgradeCraftedBee::OnAdButtonClick}, "SID_MERGE_FREE");
    kit::PlainButton(frame.buttons, "UpgradeDecline", kit::Center(0, -28, 240, 64), "SID_NO_THANKS",
                     {window, &UIUpgradeCraftedBee::OnNoThanksClick}, kit::Tone::Cream);
    return window;
}

}  // namespace

void BuildMergeScreen(Level& level) {
    auto& screen = kit::Group(level.screens, "Merge").Add<BeeCraftMainPanel>();
    // Sets no `sheetDepth`, so the default of `ScreenLook` applies, and the row of buttons is
    // placed by it.
    const modify::ScreenLook look{
        .title = "SID_MERGE_TITLE", .gradient = "ui/gradient_merge", .hint = "SID_MERGE_HINT"};
    const modify::ScreenParts parts = modify::BuildScreenFrame(screen, look, {screen, &BeeCraftMainPanel::ClosePanel});
    AddPlatform(screen, parts);
    AddButtons(screen, parts.buttons);
    AddButtonHand(screen, parts);

    // Beside the screen, which may have been closed by the time they are due.
    screen.recieveBeePanel = AddResultWindow(screen, level.screens);
    screen.UIUpgradeBeePanel = AddUpgradeWindow(screen, level.screens);
    // Comes last and therefore lies in front of the result and the upgrade window.
    modify::AddBonusMergePanels(screen, level.screens);

    level.mergeDoor->BeeNear.Subscribe(screen, &BeeCraftMainPanel::OpenPanel);
}
