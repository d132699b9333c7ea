#include "progression/widgets/AppearMenuPart.h"

#include "platform/core/Time.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace {

/// A hidden part is parked at this many times its hide position.
constexpr float kParkingFactor = 10000;

Vec2 Towards(AppearMenuPart::Direction direction) {
    switch (direction) {
        case AppearMenuPart::Direction::Up: return {0, 1};
        case AppearMenuPart::Direction::Down: return {0, -1};
        case AppearMenuPart::Direction::Left: return {-1, 0};
        case AppearMenuPart::Direction::Right: return {1, 0};
    }
    return {};
}

}  // namespace

void AppearMenuPart::Appear(bool isAppear) {
    GetObject().SetActive(true);
    if (isAppear == Showed) return;
    Showed = isAppear;
    appearCorotune.Stop();
    if (GetObject().ActiveInHierarchy()) {
        appearCorotune = Run(Slide(isAppear));
    } else {
        InstantHide(isAppear);
    }
}

void AppearMenuPart::InstantHide(bool isShown) {
    if (rect) rect->SetAnchoredPosition(isShown ? appearPosition : hidePosition * kParkingFactor);
}

void AppearMenuPart::OnCreate() {
    rect = RectTransform::Of(GetObject());
    appearPosition = rect->AnchoredPosition();
    hidePosition = appearPosition + Towards(CurrentDirection) * hideOffset;
    // It is drawn once before its first frame, and must not flash up then.
    InstantHide(Showed);
}

void AppearMenuPart::OnStart() {
    if (!sliding) InstantHide(Showed);
    if (appearOnStart) Appear(true);
}

void AppearMenuPart::OnDisable() {
    // A slide ends with its object, which would leave the part stranded half-way.
    if (std::exchange(sliding, false)) InstantHide(Showed);
}

Routine AppearMenuPart::Slide(bool isAppear) {
    sliding = true;
    const Vec2 from = isAppear ? hidePosition : appearPosition;
    const Vec2 to = isAppear ? appearPosition : hidePosition;
    for (float progress = 0; progress < 1;) {
        progress += Time::RealDelta() / timeToAppear;
        rect->SetAnchoredPosition(Lerp(from, to, progress));
        co_await EndOfFrame();
    }
    sliding = false;
    if (isAppear) {
        OnAppearEvent.Raise();
    } else {
        InstantHide(false);
    }
}
