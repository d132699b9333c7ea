#pragma once

#include <vector>

#include "platform/core/Callback.h"
#include "platform/scene/Component.h"

class CanvasGroup;
class Image;

namespace Tolvex {

/// The loading screen. It fades on game time, and is drawn over its siblings from `Show` until `Hide` has finished.
class UILoaderBetween final : public Component {
public:
    /// Seconds; -1 stands for 0.5.
    float timeToShowHide = -1;
    std::vector<Ref<Image>> LoaderBcgrImages;
    // All four are optional.
    Ref<::CanvasGroup> CanvasGroup;
    Ref<SceneObject> NormalObject;
    Ref<SceneObject> HintObject;
    Ref<SceneObject> UIWaitForPlayersText;

    /// `bHint` shows `HintObject` in place of `NormalObject`.
    void Show(Callback<> finishCallback = {}, bool bHint = false);
    void Hide(Callback<> finishCallback = {}, bool bHint = false);
    /// Fades in, runs the action while the screen is covered, and fades out.
    void ShowHideOverlay(Callback<> actionBetween, bool bHint = false);
    void EnableFakeText();

private:
    void OnCreate() override;
    void SetTimeToShowHide();
    void Activate(bool bHint);
    Routine FadeIn(Callback<> finishCallback);
    Routine FadeOut(Callback<> finishCallback);
    Routine FadeInAndOut(Callback<> actionBetween);
};

}  // namespace Tolvex
