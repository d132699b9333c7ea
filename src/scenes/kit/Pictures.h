#pragma once

#include <string_view>

#include "platform/ui/Image.h"
#include "scenes/kit/IdleMotion.h"
#include "scenes/kit/Placing.h"

// Presses pass through all of these. The sprites are listed in assets/sprites/README.md.
namespace kit {

/// A sprite in its own proportions, as large as fits. With an empty address it waits for one to be set.
Image& Icon(Node parent, std::string_view address, const Spot& spot = Fill());
/// A sprite stretched or sliced over the whole spot, such as "ui/rounded" in a colour.
Image& Shape(Node parent, std::string_view address, const Spot& spot = Fill(), Color color = kWhite);
/// An icon that bobs gently within a holder, which can itself be moved, scaled or hidden.
Image& FloatingIcon(Node parent, std::string_view address, const Spot& spot);
/// Slowly turning rays in a glow, to stand behind a prize. The spot should be square.
SceneObject& Sunburst(Node parent, const Spot& spot, Color color = Color::Hex(0xFFD75A));
/// A hand that keeps tapping `offset` away from the middle of `parent`. Whatever comes after `parent` is drawn over it.
SceneObject& PointingHand(Node parent, Vec2 offset = {0, 0});

}  // namespace kit
