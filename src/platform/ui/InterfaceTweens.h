#pragma once

#include "platform/tween/Tween.h"

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

namespace Tweens {

Tween Fade(CanvasGroup& target, float alpha, float seconds);
Tween Fade(Graphic& target, float alpha, float seconds);
Tween Fill(Image& target, float amount, float seconds);
/// The tween belongs to the object's transform, as its scale tweens do: `Kill(rect.GetTransform())` ends them all.
Tween AnchoredMove(RectTransform& target, Vec2 position, float seconds);

/// Kills the tweens of the rect and of its transform.
void Kill(const RectTransform& target);

}  // namespace Tweens
