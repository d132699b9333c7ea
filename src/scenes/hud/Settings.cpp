/*
 * Builds the settings screen: a gear button, and a pop-up window with four switches and two legal
 * buttons. SettingsPopup sits on the outer group and holds the open state; gear and window share
 * one action that flips it. SlideFade reads that state to move the window between the two
 * positions recorded here.
 */
#include "progression/screens/SettingsPopup.h"
#include "progression/widgets/AppearMenuGroup.h"
#include "scenes/hud/SlideFade.h"
#include "scenes/hud/Sliding.h"
#include "scenes/kit/Kit.h"
#include "scenes/level/Level.h"
#include "services/ads/UIConsentSettingsButton.h"

namespace {

// The window's lower edge lies 170 + 494 = 664 below the top, and still 144 below it after this
// slide, so the distance alone doesn't take it out of sight.
constexpr float kSlideDistance = 520;

/// Answers the button's "off" look.
SceneObject& AddSwitch(SettingsPopup& settings, SceneObject& tile, std::string_view icon, std::string_view title,
                       void (SettingsPopup::*flip)()) {
    kit::MakePressable(tile, {settings, flip});
    const kit::Spot face = kit::Top(0, -14, 92, 92), picture = kit::Fill(17, 22, 17, 12);
    kit::Icon(kit::Shape(tile, "ui/button_honey", face), icon, picture);
    kit::Title(tile, title, kit::Bottom(0, 12, 184, 34), 21);

    // The grey face covers the honey one exactly, so showing or hiding this one object is enough
    // to flip the look.
    Image& off = kit::Shape(tile, "ui/button_grey", face);
    kit::Icon(off, icon, picture).SetAlpha(0.6f);
    kit::Icon(off, "icons/off", picture);
    return off.GetObject();
}

void AddSwitches(SettingsPopup& settings, SceneObject& window) {
    // Columns stand at -106 and 106, rows at -60 and -224, which leaves 8 between tiles both ways.
    // The second row ends at 380, and the legal buttons start at 394.
    const auto tile = [&](std::string name, float column, float row) -> SceneObject& {
        return kit::Card(window, std::move(name), kit::Top(-106 + 212 * column, -60 - 164 * row, 204, 156));
    };
    settings.MusicOff =
        AddSwitch(settings, tile("Music", 0, 0), "icons/music", "SID_MUSIC", &SettingsPopup::MusicButton);
    settings.SfxOff = AddSwitch(settings, tile("Sounds", 1, 0), "icons/sound", "SID_SOUNDS", &SettingsPopup::SfxButton);
    settings.VibrationOff = AddSwitch(settings, tile("Vibration", 0, 1), "icons/vibration", "SID_VIBRATION",
                                      &SettingsPopup::VibrationButton);
    settings.View360Off =
        AddSwitch(settings, tile("View360", 1, 1), "icons/camera", "SID_VIEW_360", &SettingsPopup::View360);
}

void AddLegalButtons(SettingsPopup& settings, SceneObject& window) {
    SceneObject& row = kit::Row(window, "Legal", kit::Bottom(0, 28, 420, 72), 8);
    Button& privacy = kit::PlainButton(row, "Privacy", kit::Sized(250, 72), "SID_PRIVACY",
                                       {settings, &SettingsPopup::TermsOfUseButton}, kit::Tone::Cream);
    // It is given no action of its own; what it does comes from the component added below.
    Button& consent = kit::PlainButton(row, "Consent", kit::Sized(158, 72), "SID_CONSENT", {}, kit::Tone::Cream);
    consent.GetObject().Add<Drumlow::UIConsentSettingsButton>();
    for (Button* button : {&privacy, &consent}) kit::CaptionOf(*button).SetFontSize(19);
}

}  // namespace

void BuildSettings(Level& level) {
    SceneObject& root = kit::Group(level.hud, "SettingsScreen");
    // The ending hides the whole group, so the gear goes along with the window.
    level.ending.HideOnEnable.emplace_back(MakeFadingAway(root, AppearMenuPart::Direction::Up));
    auto& settings = root.Add<SettingsPopup>();
    const kit::Action openClose{settings, &SettingsPopup::OpenClose};

    SceneObject& popup = kit::Group(root, "SettingsPopup");
    kit::Backdrop(popup, 0.55f);
    SceneObject& window =
        kit::Window(kit::Area(popup), "Settings", kit::Top(0, -170, 460, 494), "SID_SETTINGS", openClose).window;
    settings.panel = RectTransform::Of(window);
    // Read the open position before the panel is moved, or the closed place would be taken for the
    // open one. An open y of -170 gives a closed one of 350.
    settings.openedPosition = settings.panel->AnchoredPosition();
    settings.closedPosition = settings.openedPosition + Vec2(0, kSlideDistance);
    settings.panel->SetAnchoredPosition(settings.closedPosition);
    popup.Add<SlideFade>(*settings.panel, settings.openedPosition, kSlideDistance,
                         [&settings] { return settings.Opened; });
    AddSwitches(settings, window);
    AddLegalButtons(settings, window);

    // In front of the backdrop, so that it also closes the pop-up.
    kit::IconButton(kit::Area(root), "Settings", kit::TopRight(-12, -12, 64, 66), "icons/gear", openClose);
}
