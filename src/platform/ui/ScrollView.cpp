#include "platform/ui/ScrollView.h"

#include "platform/core/Time.h"
#include "platform/scene/SceneObject.h"

namespace {

/// The part of its speed that coasting content still has after a second.
constexpr float kSpeedKept = 0.135f;
/// Units a second.
constexpr float kRestingSpeed = 4;
/// How fast the measured speed follows the finger's, and how fast an end pulls the content back; per second.
constexpr float kSpeedResponse = 20;
constexpr float kSpringRate = 16;
/// The content follows the finger this much just beyond an end, and ever less further out.
constexpr float kEndGive = 0.55f;
constexpr float kSettledDistance = 0.1f;

float Resisted(float pull, float viewHeight) {
    return pull * kEndGive * viewHeight / (std::abs(pull) * kEndGive + viewHeight);
}

}  // namespace

ScrollView& ScrollView::AddTo(SceneObject& object) {
    RectTransform::Of(object);
    auto& view = object.Add<ScrollView>();
    view.content = RectTransform::Create(object, "Content").StretchX(1, 0, 0);
    return view;
}

float ScrollView::MaxScroll() const {
    return std::max(content->Size().y - RectTransform::Of(GetObject()).Size().y, 0.0f);
}

void ScrollView::OnDisable() {
    dragging = false;
    velocity = 0;
}

void ScrollView::OnLateUpdate() {
    const float seconds = Time::RealDelta();
    if (seconds <= 0) return;
    if (dragging) {
        velocity = Lerp(velocity, (Scroll() - lastScroll) / seconds, kSpeedResponse * seconds);
    } else {
        // The game has moved the content, and means it to stay there.
        if (Scroll() != lastScroll) velocity = 0;
        Coast(seconds);
    }
    lastScroll = Scroll();
}

void ScrollView::Coast(float seconds) {
    if (velocity == 0 && Scroll() == 0) return;
    const float inside = std::clamp(Scroll(), 0.0f, MaxScroll());
    const float beyond = Scroll() - inside;
    if (beyond == 0) {
        velocity = std::abs(velocity) < kRestingSpeed ? 0 : velocity * std::pow(kSpeedKept, seconds);
        return SetScroll(Scroll() + velocity * seconds);
    }

    // A critically damped spring, solved exactly so that a long frame cannot shake it.
    const float decay = std::exp(-kSpringRate * seconds);
    const float drift = (velocity + kSpringRate * beyond) * seconds;
    const float left = (beyond + drift) * decay;
    velocity = (velocity - kSpringRate * drift) * decay;
    const bool settled = std::abs(left) < kSettledDistance && std::abs(velocity) < kRestingSpeed;
    if (settled) velocity = 0;
    SetScroll(settled ? inside : inside + left);
}

void ScrollView::OnBeginDrag(const PointerEvent& /*event*/) {
    dragging = true;
    velocity = 0;
    pulledTo = lastScroll = Scroll();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const RectTransform& view = RectTransform::Of(GetObject());
    pulledTo += view.ScreenToLocal(event.position).y - view.ScreenToLocal(event.position - event.delta).y;
    const float inside = std::clamp(pulledTo, 0.0f, MaxScroll());
    SetScroll(inside + Resisted(pulledTo - inside, std::max(view.Size().y, 1.0f)));
}

void ScrollView::SetScroll(float value) { content->SetAnchoredPosition({content->AnchoredPosition().x, value}); }
