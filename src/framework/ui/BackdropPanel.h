#pragma once

#include "framework/ui/Panel.h"

class Button;
class CanvasGroup;
class Image;
class RectTransform;

namespace Tolvex {

/// A body in front of a dimmed backdrop. It closes on real time, by shrinking the body and fading the backdrop, whose
/// fade ends the phase; the entrance is the derived panel's.
class BackdropPanel : public Panel {
public:
    Ref<Image> Background;
    float BackgroundAlpha = 0.82f;
    /// The content, which takes presses only while the panel is fully shown. Optional, like the next two.
    Ref<CanvasGroup> InnerCGroup;
    Ref<RectTransform> ScalableRect;
    Ref<Button> CloseButton;
    /// Destroys the object after closing, rather than deactivating it.
    bool DeleteOnClose = true;

protected:
    void OnStart() override;
    void OnDestroy() override { KillTweens(); }
    void OnShowStart() override { SetContentPressable(false); }
    void OnShowFinish() override;
    void OnCloseStart() override;
    void OnCloseFinish() override;

private:
    void SetContentPressable(bool value);
    void KillTweens();
};

}  // namespace Tolvex
