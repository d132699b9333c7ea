#pragma once

#include <functional>

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

class Image;
class Label;
class RectTransform;

/// The local provider's advertisement: the app's own poster over the whole screen, with a countdown and a close button.
/// The game stands still behind it. It goes when the countdown ends or the button is pressed.
class AdCard final : public Component {
public:
    /// Real time.
    static constexpr float kSeconds = 5;

    /// `onEnd` is called once, and learns whether the countdown ran to its end.
    static AdCard& Show(const Template& poster, std::function<void(bool watched)> onEnd);

private:
    void BuildControls(SceneObject& parent);

    void OnUpdate() override;
    void Animate();
    void End(bool watched);

    std::function<void(bool)> onEnd;
    float elapsed = 0;

    Ref<RectTransform> gift, progress;
    Ref<Image> ring;
    Ref<Label> countdown;
};
