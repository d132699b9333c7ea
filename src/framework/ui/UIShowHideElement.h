#pragma once

#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

class RectTransform;

namespace Tolvex {

/// Slides and scales the rect of its object between a hidden and a shown state, on real time.
class UIShowHideElement final : public Component {
public:
    bool bMove = false;
    Vec2 HiddenPosition;
    Vec2 ShownPosition;
    bool bScale = false;
    Vec3 HiddenScale;
    Vec3 ShownScale;

    float Duration = 0.3f;
    float Delay = 0;
    ::Ease Ease = kDefaultEase;
    bool DisableAfterHide = true;

    /// `bFromHidden` and `bFromShown` first put the rect at that position; the scale always goes on from where it is.
    void Show(bool bFromHidden);
    void Hide(bool bFromShown);

private:
    RectTransform& GetRect() const;
    Tween Tuned(Tween tween) const { return tween.SetEase(Ease).SetDelay(Delay).OnRealTime(); }
    void OnHidden();
    void OnDestroy() override;
};

}  // namespace Tolvex
