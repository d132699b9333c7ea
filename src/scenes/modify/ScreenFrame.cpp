/*
 * Lays out what the merging and enchanting screens have in common, along with the frame for the
 * windows that show a result. `BuildScreenFrame` fills the fields of `screen` directly and returns
 * the nodes to which each screen adds its own parts. Siblings added later lie in front, so the
 * order of the calls decides what covers what: the stage is at the back and the roster in front of
 * the buttons.
 */
#include "scenes/modify/ScreenFrame.h"

#include "platform/render/Camera.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ModelView.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/WorldCover.h"
#include "progression/modify/BeeCraftPanel.h"
#include "progression/modify/BeeModifyScreen.h"
#include "progression/modify/DeformMerge.h"
#include "progression/widgets/AppearMenuPart.h"
#include "progression/widgets/TextColorShift.h"
#include "scenes/hud/Sliding.h"
#include "scenes/kit/Kit.h"
#include "scenes/modify/BeeIcons.h"
#include "scenes/modify/MergeEffects.h"

namespace modify {
namespace {

/// Clears the tallest screen.
constexpr float kSlideDistance = 1300;
constexpr float kButtonsHeight = 100;
/// How far the sheet reaches below the area, so that its lower corners never show.
constexpr float kSheetOverhang = 80;

void AddTopBar(BeeModifyScreen& screen, SceneObject& area, std::string_view title, kit::Action onClose) {
    screen.crystalText = kit::Counter(area, "Crystals", kit::TopLeft(14, -18, 144, 48), kit::kCrystalIcon);
    kit::Outlined(area, title, kit::Top(24, -14, 260, 54), 36);
    // The name is made from that of the screen's node, and the enchanting screen looks its button
    // up by it.
    kit::CloseButton(area, screen.GetObject().Name() + "Close", std::move(onClose), kit::TopRight(-12, -10, 62, 64));
}

ModelView& AddStage(BeeModifyScreen& screen, SceneObject& area) {
    kit::Shape(area, "ui/glow", kit::Top(0, -30, 640, 420), kWhite.WithAlpha(0.35f));
    ModelView& view = ModelView::AddTo(kit::Group(area, "View", kit::Top(0, -60, kit::kAreaWidth + 120, 340)),
                                       {0, 3.9f, -10.6f}, {0, 0.8f, 0});
    view.GetCamera().fieldOfView = 22.5f;
    // Created with the stage, so that a screen can hang its bees below it as soon as the frame is
    // returned.
    screen.deformMerge = AddDeformMerge(view.Stage(), kUp * kBeeHeight);
    return view;
}

void AddGrid(BeeModifyScreen& screen, SceneObject& area, float sheetDepth) {
    // The sheet goes 80 below the area, and the scroll view is inset by the same 80, so the list
    // still ends at the area's lower edge.
    SceneObject& sheet = kit::Sheet(area, "Roster", kit::Fill(10, -kSheetOverhang, 10, sheetDepth));
    screen.scrollRect = ScrollView::AddTo(kit::Group(sheet, "Scroll", kit::Fill(6, kSheetOverhang, 6, 6)));

    // The grid is a child of the content, so that the hands lifted out of it scroll along.
    SceneObject& content = screen.scrollRect->Content().GetObject();
    SceneObject& grid = RectTransform::Create(content, "Grid").StretchX(1, 0, 0).GetObject();
    auto& layout = grid.Add<GridLayout>(kGridCell, BeeCraftPanel::kColumns);
    layout.Alignment = Anchor::kTopLeft;
    // Half of what the columns leave free, which centres them while an unfinished last row still
    // starts at the left. The width is read from the grid, so the grid must already be stretched
    // across the content. At a width of 560, four columns of 134 would leave 12 on each side.
    const float margin = (RectTransform::Of(grid).Size().x - kGridCell.x * BeeCraftPanel::kColumns) / 2;
    layout.Padding = {.left = margin, .bottom = kGridCell.y / 2 + 16, .top = 16};
    // The grid grows with its icons and the content with the grid, so the scrolling range follows
    // the number of bees.
    grid.Add<ContentSizeFitter>(Fit::Height);
    content.Add<ContentSizeFitter>(Fit::Height);
    screen.iconsParent = grid.Add<BeeCraftPanel>();
    screen.icon = GridIcon();
}

}  // namespace

ScreenParts BuildScreenFrame(BeeModifyScreen& screen, const ScreenLook& look, kit::Action onClose) {
    screen.mainPanelManuPart = MakeSlidingIn(screen, AppearMenuPart::Direction::Down, kSlideDistance);
    kit::Scenery(screen, look.gradient).GetObject().Add<WorldCover>();
    SceneObject& area = kit::Area(screen);
    ModelView& view = AddStage(screen, area);
    // Made before the top bar and the buttons to keep a place behind them: pictures that a screen
    // adds to it later still lie underneath.
    SceneObject& slotPictures = kit::Group(area, "SlotPictures");
    AddTopBar(screen, area, look.title, std::move(onClose));

    // Ends exactly where the sheet begins: at a depth of 612 the row runs from 512 to 612. The
    // hint and the buttons share it.
    const kit::Spot row = kit::Top(0, kButtonsHeight - look.sheetDepth, kit::kAreaWidth, kButtonsHeight);
    screen.SelectTwoSuggestPanel = kit::Group(area, "Hint", row);
    kit::NameTag(screen.SelectTwoSuggestPanel, look.hint, kit::Center(0, 0, 500, 48), 23)
        .GetObject()
        .Add<TextColorShift>();
    SceneObject& buttons = kit::Group(area, "Buttons", row);
    // Goes 20 further than the row is high, which takes the buttons wholly behind the sheet.
    screen.ButtonsPanels = MakeSlidingIn(buttons, AppearMenuPart::Direction::Down, kButtonsHeight + 20);
    screen.ButtonsPanels->timeToAppear = 0.2f;

    // Has to come after the buttons, since they slide away behind the roster.
    AddGrid(screen, area, look.sheetDepth);
    return {area, view, slotPictures, buttons};
}

ResultFrame AddResultFrame(kit::Node parent, std::string name, std::string_view title, Color card) {
    SceneObject& root = kit::Group(parent, std::move(name));
    root.SetActive(false);
    Image& backdrop = kit::Backdrop(root);
    backdrop.SetColor(kBlack);
    SceneObject& center = kit::Group(root, "Center", kit::Center(0, 100, kit::kAreaWidth, 560));
    // Reaches 196 below `center` to back the buttons, which hang there, and starts 30 below its
    // top, so that the ribbon sticks out over the edge. The card inside is 5 smaller on each side,
    // which leaves a honey-coloured rim.
    Image& rim = kit::Shape(center, "ui/rounded", kit::Fill(8, -196, 8, 30), kit::kHoney);
    kit::Shape(rim, "ui/rounded", kit::Fill(5), card);
    kit::Sunburst(center, kit::Center(0, -10, 520, 520));
    kit::Ribbon(center, title, kit::Top(0, 0, 420, 72));
    // The buttons are a child of `center` though they lie below it, from 10 to 210 under its edge,
    // so they move along with it.
    return {root, backdrop, center, kit::Group(center, "Buttons", kit::Bottom(0, -210, kit::kAreaWidth, 200))};
}

}  // namespace modify
