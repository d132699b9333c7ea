/*
 * Slides the settings panel in and out and flips the saved options behind its buttons. Each button
 * writes the changed options back to the save and then redraws the marks from there, so the save
 * is the one source of what is shown. Opened turns as a slide begins, not when it ends.
 */
#include "progression/screens/SettingsPopup.h"

#include "framework/core/Utils.h"
#include "platform/core/Time.h"
#include "platform/ui/RectTransform.h"
#include "world/level/GameMode.h"
#include "world/state/SingletoneSave.h"

namespace {

constexpr float kSlideSeconds = 0.5f;

}  // namespace

void SettingsPopup::OnStart() { panel->SetAnchoredPosition(closedPosition); }

void SettingsPopup::OpenClose() {
    // The slide moves on by game time, so in a frozen game it would stay at its start.
    GameMode::ResumeGame();
    Opened = !Opened;
    // Two slides at once would both set the position in each frame.
    PanelPopupCT.Stop();
    PanelPopupCT = Run(Opened ? Slide(closedPosition, openedPosition) : Slide(openedPosition, closedPosition));
    UpdateVisualButtons();
}

Routine SettingsPopup::Slide(Vec2 from, Vec2 to) {
    for (float progress = 0; progress < 1;) {
        // At 0.125 s a frame, progress goes 0.25, 0.5, 0.75, 1, so the slide takes four frames.
        progress += Time::Delta() / kSlideSeconds;
        panel->SetAnchoredPosition(Lerp(from, to, progress));
        co_await NextFrame();
    }
    // The last step may carry progress past 1, so the end position is set exactly.
    panel->SetAnchoredPosition(to);
}

void SettingsPopup::MusicButton() { Flip(&Options::music); }

void SettingsPopup::SfxButton() { Flip(&Options::sfx); }

void SettingsPopup::VibrationButton() { Flip(&Options::vibration); }

void SettingsPopup::Flip(bool Options::*option) {
    Options options = SingletoneSave::I().CurrentOption();
    options.*option = !(options.*option);
    SingletoneSave::I().SetCurrentOption(options);
    UpdateVisualButtons();
}

void SettingsPopup::View360() {
    GameMode::I().ThirdPerson();
    // OpenClose turns the flag round, so this makes it a close even if the pop-up was shut
    // already.
    Opened = true;
    OpenClose();
}

void SettingsPopup::TermsOfUseButton() const { Tolvex::Utils::OpenTermsAndPrivacyUrl(); }

void SettingsPopup::UpdateVisualButtons() {
    const Options options = SingletoneSave::I().CurrentOption();
    MusicOff->SetActive(!options.music);
    SfxOff->SetActive(!options.sfx);
    VibrationOff->SetActive(!options.vibration);
    View360Off->SetActive(!options.View360);
}
