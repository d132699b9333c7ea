/*
 * Turns how far a rect has slid from its shown place into the alpha of a canvas group, once per
 * late update, while `wanted` alone decides whether the group blocks presses.
 */
#include "scenes/hud/SlideFade.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "progression/widgets/AppearMenuPart.h"

namespace {

/// The fading is done in this share of the way, at its far end.
constexpr float kFadingShare = 0.7f;

}  // namespace

SlideFade::SlideFade(RectTransform& rect, Vec2 shownPosition, float distance, std::function<bool()> wanted)
    : rect(rect), shownPosition(shownPosition), distance(distance), wanted(std::move(wanted)) {}

SlideFade::SlideFade(AppearMenuPart& part)
    : SlideFade(RectTransform::Of(part.GetObject()), RectTransform::Of(part.GetObject()).AnchoredPosition(),
                part.hideOffset, [part = Ref(part)] { return part->Showed; }) {}

void SlideFade::OnCreate() {
    group = GetObject().Add<CanvasGroup>();
    group->SetAlpha(wanted() ? 1 : 0);
}

void SlideFade::OnLateUpdate() {
    // With a distance of 200, a rect 60 away is still opaque (0.7 / 0.7), at 130 it is half faded
    // (0.35 / 0.7), and at 200 it is gone.
    const float away = glm::distance(rect->AnchoredPosition(), shownPosition) / distance;
    group->SetAlpha(Clamp01((1 - away) / kFadingShare));
    group->SetBlocksPresses(wanted());
}
