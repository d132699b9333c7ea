/*
 * Makes images that ignore presses, all by way of Shape, and sets some of them moving. Moving
 * pictures sit in a still holder: the motion writes to the inner object's place and scale, which
 * leaves the holder free for a screen to move or hide.
 */
#include "scenes/kit/Pictures.h"

#include "progression/widgets/SpinAlways.h"

namespace kit {
namespace {

const Vec2 kHandSize{74, 90};
/// Where the fingertip is in the hand's sprite.
const Vec2 kFingertip{0.35f, 0.97f};

}  // namespace

Image& Icon(Node parent, std::string_view address, const Spot& spot) {
    return Shape(parent, address, spot).SetKeepAspect();
}

Image& Shape(Node parent, std::string_view address, const Spot& spot, Color color) {
    Image& image = Group(parent, address.empty() ? "Picture" : std::string(address), spot).Add<Image>(color);
    if (!address.empty()) image.SetSprite(address);
    image.SetPresses(Presses::PassThrough);
    return image;
}

Image& FloatingIcon(Node parent, std::string_view address, const Spot& spot) {
    Image& icon = Icon(Group(parent, "Floating", spot), address);
    icon.GetObject().Add<IdleMotion>(Motion{.drift = {0, 6}, .seconds = 2.4f});
    return icon;
}

SceneObject& Sunburst(Node parent, const Spot& spot, Color color) {
    SceneObject& sunburst = Group(parent, "Sunburst", spot);
    SceneObject& rays = Shape(sunburst, "ui/rays", Fill(), color).GetObject();
    rays.Add<IdleMotion>(Motion{.swell = 0.04f, .seconds = 3});
    // Turning and swelling can share this object because IdleMotion leaves rotation alone.
    auto& spin = rays.Add<SpinAlways>();
    spin.rotateVector = {0, 0, -14};
    spin.spinWithRealTime = true;
    // The glow is a sibling of the rays, so it neither turns nor swells. It covers the middle 64%
    // of each side.
    Shape(sunburst, "ui/glow", {Vec2(0.18f), Vec2(0.82f), Vec2(0), Vec2(0)}, color);
    return sunburst;
}

SceneObject& PointingHand(Node parent, Vec2 offset) {
    SceneObject& hand = Group(parent, "PointingHand", At(Anchor::kCenter, offset, {0, 0}));
    // Keeps the hand from taking up a slot when its parent is a row or column.
    RectTransform::Of(hand).SetIgnoresLayout(true);
    Image& picture = Icon(hand, "ui/hand");
    // With the pivot at the fingertip, the swelling leaves the tip where the drift puts it.
    picture.GetRect().Place(Anchor::kCenter, {4, -8}, kHandSize).SetPivot(kFingertip);
    picture.GetObject().Add<IdleMotion>(Motion{.drift = {4, -8}, .swell = 0.08f, .seconds = 0.9f});
    return hand;
}

}  // namespace kit
