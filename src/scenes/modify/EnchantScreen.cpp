/*
 * Builds the enchanting screen and its result window and lets a door in the level open it. The
 * shared frame has to come first: it fills `screen.deformMerge` and `screen.mainPanelManuPart`,
 * which later steps use, and returns the nodes that the altar, the description, the buttons and
 * the debug panel are added to. The buttons call methods of `EnchantMainPanel`, which finds the
 * labels, icons and prices through the fields set here. The result window hands control back to
 * the screen when it is dismissed.
 */
#include "platform/model/Models.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ModelView.h"
#include "progression/enchant/EnchantMainPanel.h"
#include "progression/enchant/RecieveEcnhantedBee.h"
#include "progression/modify/BeeCraftIcon.h"
#include "progression/modify/DeformMerge.h"
#include "progression/modify/SelectedBeeIcon.h"
#include "scenes/DebugConfig.h"
#include "scenes/Scenery.h"
#include "scenes/hud/Sliding.h"
#include "scenes/kit/Kit.h"
#include "scenes/level/Level.h"
#include "scenes/modify/BeeIcons.h"
#include "scenes/modify/ScreenFrame.h"
#include "world/bees/BeeVisual.h"
#include "world/level/TriggerEvent.h"

namespace {

// How far below the area's top the roster's sheet begins. The frame puts the row of buttons, 100
// high, right above it, so the row runs from 512 to 612. The card, the hand and the slide
// distances below are fitted to these numbers.
constexpr float kSheetDepth = 612;
// From 366 to 514 below the area's top, which tucks the lowest 2 units under the row of buttons at
// 512.
const kit::Spot kCardSpot = kit::Top(0, -366, 520, 148);
constexpr Color kMagic = Color::Hex(0x8AFFF0);

/// Names over descriptions, in a column `width` wide that closes up when a slot is empty.
void AddLabels(EnchantmentLabels& labels, kit::Node parent, const kit::Spot& spot, float width, float nameSize) {
    SceneObject& column = kit::Column(parent, "Enchantments", spot, 0);
    // With a name size of 22 a name gets a box 27.5 high and its description one of 28.6 for text
    // of about 17. Two pairs come to about 112, inside the 134 that the description card leaves
    // them; in the result window, at 28, they take about 143 of 156.
    const auto addPair = [&](Ref<Label>& name, Ref<Label>& description) {
        name = kit::Title(column, "", kit::Sized(width, 1.25f * nameSize), nameSize);
        description = kit::Body(column, "", kit::Sized(width, 1.3f * nameSize), 0.78f * nameSize);
    };
    addPair(labels.selectedEnchantTextFirst, labels.selectedEnchantTextFirstDescr);
    addPair(labels.selectedEnchantTextSecond, labels.selectedEnchantTextSecondDescr);
    // Lets this name's box take its height from its text, so that the column moves the lines below
    // it along.
    labels.selectedEnchantTextFirst->GetObject().Add<ContentSizeFitter>(Fit::Height);
}

/// Motes that wind up round the altar.
ParticleSystem& AddMotes(SceneObject& stage) {
    // Runs in real time because the screen freezes the game. At 11 motes a second that live 2 to 3
    // seconds, some 27 are in the air at once. Nothing here makes them start by themselves:
    // `BuildEnchantScreen` plays and stops them with the screen.
    return AddChildAt(stage, "Motes", {0, -0.6f, 0})
        .Add<ParticleSystem>(ParticleSettings{.sprite = "fx/sparkle",
                                              .looping = true,
                                              .realTime = true,
                                              .space = Space::Local,
                                              .burst = 6,
                                              .rate = 11,
                                              .shape = EmitterShape::Cone,
                                              .radius = 2.7f,
                                              .coneAngle = 5,
                                              .lifetime = {2, 3},
                                              .speed = {0.6f, 1.1f},
                                              .size = {0.16f, 0.4f},
                                              .spin = {20, 90},
                                              .color = kMagic,
                                              .secondColor = Color::Hex(0xFFB8F5),
                                              .swirl = 35,
                                              .alphaOverLife = {{0, 0}, {0.2f, 1}, {0.7f, 1}, {1, 0}}});
}

// The altar stands on the stage itself, but the bee hangs below the node of `deformMerge`, so its
// offset of 0.05 counts from that node's height. The enchanting screen has a single slot, whose
// view is tied to the bee's model and to the floating icon shown while no bee is chosen.
void AddAltar(EnchantMainPanel& screen, const modify::ScreenParts& parts) {
    AddModel(parts.view.Stage(), "stages/altar");
    SceneObject& preview = bees::PreviewBee().Instantiate(&screen.deformMerge->GetObject());
    preview.GetTransform().SetLocalPosition(kUp * 0.05f);
    preview.GetTransform().SetLocalScale(1.25f);

    SelectedBeeIcon& slot = modify::AddSlotPlate(parts.slotPictures, kit::TopLeft(54, -100, 80, 60));
    slot.selectedBeeSkin = preview.GetInChildren<BeeVisual>();
    SceneObject& waiting = kit::Group(parts.area, "EmptyAltar", kit::Top(0, -146, 110, 110));
    kit::FloatingIcon(waiting, "enchant/WindowNone", kit::Fill());
    slot.emptySlot = waiting;
    // The two lists run in parallel, one entry for each slot, so a further slot would have to be
    // added to both.
    screen.selectedBeeIcons = {slot};
    screen.mergeIcons = {RectTransform::Of(slot.GetObject())};
}

void AddDescription(EnchantMainPanel& screen, const modify::ScreenParts& parts) {
    // What a plain bee shows; the card covers it.
    SceneObject& plain = kit::Group(parts.slotPictures, "Plain", kCardSpot);
    kit::Outlined(plain, "SID_ENCNAME_EMPTY", kit::Center(0, 12, 440, 38), 28);
    kit::Outlined(plain, "SID_ENCHANT_PROMISE", kit::Center(0, -32, 440, 52), 19);

    SceneObject& card = kit::Sheet(parts.area, "Description", kCardSpot);
    // Under the buttons and the roster, behind which it slides away.
    card.SetSiblingIndex(parts.slotPictures.SiblingIndex() + 1);
    // The card's top lies at 366, so sliding 250 down takes it to 616, just past the sheet's edge
    // at 612, and the roster hides it completely. A shorter distance would leave a strip in view.
    screen.showEnchantmentDesctiotion = MakeSlidingIn(card, AppearMenuPart::Direction::Down, 250);
    screen.showEnchantmentDesctiotion->timeToAppear = 0.2f;
    // Starts without a sprite. It ends at 12 + 96 = 108, just before the labels, which begin at
    // 112.
    screen.enchantmentIcon = kit::Icon(card, "", kit::Left(12, 2, 96, 96));
    // The screen itself serves as the `EnchantmentLabels`, as the result window does later. The
    // width is what the margins leave of the card: 520 - 112 - 16 = 392.
    AddLabels(screen, card, kit::Fill(112, 10, 16, 4), 392, 22);
}

void AddButtons(EnchantMainPanel& screen, SceneObject& row) {
    screen.returnButton = kit::AdButton(row, "EnchantUndo", kit::Left(12, 0, 150, 82),
                                        {screen, &EnchantMainPanel::DeEnchant}, "SID_ENCHANT_UNDO");
    screen.adButton = kit::AdButton(row, "EnchantForAd", kit::Right(-12, 0, 150, 82),
                                    {screen, &EnchantMainPanel::EnchantForAd}, "SID_ENCHANT_FREE");
    // The button fills a holder of its own, so `MergePanelButton` stands for the holder and
    // `MergeButton` for the button in it, and the screen can address them separately.
    SceneObject& holder = kit::Group(row, "ForCrystals", kit::Sized(200, 82));
    screen.MergePanelButton = holder;
    screen.MergeButton = kit::BuyButton(holder, "EnchantForCrystals", kit::Fill(), kit::kCrystalIcon,
                                        {screen, &EnchantMainPanel::Enchant}, "SID_ENCHANT_ACTION");
    screen.PriceText = kit::PriceOf(screen.MergeButton);
}

/// Over the roster, into which it reaches.
void AddButtonHand(EnchantMainPanel& screen, SceneObject& area) {
    // A point without size, 568 below the area's top. The row's middle is at 562 and the crystal
    // button reaches 100 to either side, so the point falls on the right half of that button. It
    // does not follow the button; move the row and this must move too.
    SceneObject& holder = kit::Group(area, "ButtonHand", kit::Top(62, 44 - kSheetDepth, 0, 0));
    screen.EnchantButtonTutorialCursor = kit::PointingHand(holder);
    screen.EnchantButtonTutorialCursor->SetActive(false);
}

// The panel is built in either case, and `isDebugOn` carries the setting to the screen. Its height
// is the sum of its contents: three items of 60, a text of 72 and three gaps of 6 make 270.
void AddDebugPanel(EnchantMainPanel& screen, SceneObject& area) {
    SceneObject& panel = kit::Column(area, "EnchantDebug", kit::TopRight(-8, -84, 170, 270), 6);
    const auto addDropdown = [&](std::string name) -> Dropdown& {
        SceneObject& card = kit::Card(panel, std::move(name), kit::Sized(170, 60));
        return Dropdown::AddTo(card, kit::Title(card, "", kit::Fill(6), 15));
    };
    screen.enchantmentDebugDropdown = addDropdown("EnchantDebugKind");
    screen.enchantmentLevelDebugDropdown = addDropdown("EnchantDebugLevel");
    // Gets no action here; the screen is handed the button itself.
    screen.enchantDebugButton =
        kit::PlainButton(panel, "EnchantDebugApply", kit::Sized(170, 60), "SID_ENCHANT_ACTION", {}, kit::Tone::Purple);
    screen.enchantText = kit::Outlined(panel, "", kit::Sized(170, 72), 14);
    screen.debugPanel = panel;
    screen.isDebugOn = DebugConfig::Load().EnchantDebugPanel;
}

// The frame comes inactive, so the window stays out of sight until it is switched on. The nodes
// handed to its fields are the parts of that frame, and the portrait, icon and labels start
// without content.
RecieveEcnhantedBee& AddResultWindow(EnchantMainPanel& screen, SceneObject& layer) {
    const modify::ResultFrame frame =
        modify::AddResultFrame(layer, "EnchantResult", "SID_ENCHANT_RESULT", Color::Hex(0x1F3F8C));
    auto& window = frame.root.Add<RecieveEcnhantedBee>();
    window.AlphaBackground = frame.backdrop;
    window.IconCenter = frame.center.GetTransform();
    window.Button = frame.buttons.GetTransform();
    window.beeicon = modify::AddPortrait(frame.center, kit::Center(0, 28, 340, 340));

    SceneObject& card = kit::Sheet(frame.center, "Card", kit::Bottom(0, -62, 484, 184));
    window.enchantIconImage = kit::FloatingIcon(frame.center, "", kit::Center(168, 122, 124, 124));
    AddLabels(window, card, kit::Fill(14), 448, 28);

    // `root` is bound to the node and not to the local `frame`, which is gone by the time the
    // button is pressed. The last bee is selected again before `SelectedIcon` is asked for, since
    // the roster is to scroll to that bee. If there is no selected icon, the scrolling is left
    // out.
    const auto carryOn = [&screen, &root = frame.root] {
        root.SetActive(false);
        screen.ResetIconPosition();
        screen.SelectLastAgain();
        if (auto* icon = screen.SelectedIcon())
            screen.ScrollTO(RectTransform::Of(icon->GetObject()).AnchoredPosition().y);
    };
    kit::PlainButton(frame.buttons, "EnchantResultOk", kit::Center(0, -20, 280, 80), "SID_ENCHANT_DONE",
                     {screen, carryOn});
    return window;
}

}  // namespace

void BuildEnchantScreen(Level& level) {
    auto& screen = kit::Group(level.screens, "Enchant").Add<EnchantMainPanel>();
    const modify::ScreenLook look{.title = "SID_ENCHANT_TITLE",
                                  .gradient = "ui/gradient_enchant",
                                  .hint = "SID_ENCHANT_HINT",
                                  .sheetDepth = kSheetDepth};
    const modify::ScreenParts parts = modify::BuildScreenFrame(screen, look, {screen, &EnchantMainPanel::ClosePanel});
    AddAltar(screen, parts);
    AddDescription(screen, parts);
    AddButtons(screen, parts.buttons);
    AddButtonHand(screen, parts.area);
    AddDebugPanel(screen, parts.area);
    // Beside the screen, which may have been closed by the time the result is due.
    screen.recieveEcnhantedPanel = AddResultWindow(screen, level.screens);

    // The motes belong to the stage, so they can only be added once the frame exists. They start
    // when the screen has finished sliding in.
    ParticleSystem& motes = AddMotes(parts.view.Stage());
    screen.mainPanelManuPart->OnAppearEvent.Subscribe(motes, [&motes] { motes.Play(); });
    // The button's name is put together in the frame from the name of the screen's node,
    // "Enchant", and "Close", so renaming the node breaks this lookup. The motes stop only if the
    // screen is no longer shown; a press that leaves it open leaves them running.
    parts.area.FindChild("EnchantClose")->Require<Button>().OnClick.Subscribe(screen, [&screen, &motes] {
        if (!screen.mainPanelManuPart->Showed) motes.Stop();
    });
    level.enchantDoor->BeeNear.Subscribe(screen, &EnchantMainPanel::OpenPanel);
}
