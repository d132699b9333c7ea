#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

class RectTransform;
struct Options;

/// Switches the saved options. It slides in over the running game, on game time, and never freezes it.
class SettingsPopup final : public Component {
public:
    void OpenClose();
    void MusicButton();
    void SfxButton();
    void VibrationButton();
    /// Switches the camera, and closes the pop-up so that the player sees the new view.
    void View360();
    /// Opens the privacy page in the browser.
    void TermsOfUseButton() const;
    void UpdateVisualButtons();

    /// Open, or on its way in.
    bool Opened = false;

    // Set by the scene.
    Ref<RectTransform> panel;
    Vec2 closedPosition{0}, openedPosition{0};
    /// Each is shown while its option is off.
    Ref<SceneObject> MusicOff, SfxOff, VibrationOff, View360Off;

private:
    void OnStart() override;
    void Flip(bool Options::*option);
    Routine Slide(Vec2 from, Vec2 to);

    RoutineHandle PanelPopupCT;
};
