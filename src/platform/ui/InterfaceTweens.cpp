/*
 * Animates interface objects by handing the general To a getter, a setter, a goal and a duration.
 * Fades and fills belong to the component they change, while moves belong to the rect's transform,
 * so ending a rect's tweens has to cover both owners.
 */
#include "platform/ui/InterfaceTweens.h"

#include "platform/scene/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace Tweens {

namespace {

template <class Target>
Tween FadeTo(Target& target, float alpha, float seconds) {
    return To(
        target, [&target] { return target.Alpha(); }, [&target](float value) { target.SetAlpha(value); }, alpha,
        seconds);
}

}  // namespace

Tween Fade(CanvasGroup& target, float alpha, float seconds) { return FadeTo(target, alpha, seconds); }

Tween Fade(Graphic& target, float alpha, float seconds) { return FadeTo(target, alpha, seconds); }

Tween Fill(Image& target, float amount, float seconds) {
    return To(
        target, [&target] { return target.FillAmount(); }, [&target](float value) { target.SetFillAmount(value); },
        amount, seconds);
}

Tween AnchoredMove(RectTransform& target, Vec2 position, float seconds) {
    return To(
        target.GetTransform(), [&target] { return target.AnchoredPosition(); },
        [&target](Vec2 value) { target.SetAnchoredPosition(value); }, position, seconds);
}

void Kill(const RectTransform& target) {
    // The cast picks the overload for plain components; without it this function would call itself
    // for ever.
    Kill(static_cast<const Component&>(target));
    Kill(target.GetTransform());
}

}  // namespace Tweens
