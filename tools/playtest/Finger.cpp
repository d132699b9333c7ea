/*
 * Turns a scripted player's gestures into pointer input and passing frames. Frames pass only
 * through Step, so subscribers of Stepped also see the ones spent inside a tap or a scroll. Press,
 * Drag and Release change the input first and then step once, which gives the game a frame to
 * notice each change.
 */
#include "playtest/Finger.h"

#include <fmt/format.h>

#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Input.h"
#include "platform/ui/ScreenQuery.h"
#include "platform/ui/ScrollView.h"

void Finger::Step() {
    stepFrame();
    Stepped.Raise();
}

void Finger::Wait(float seconds) {
    WaitUntil([] { return false; }, seconds);
}

// The time is rounded to whole frames: 0.15 seconds make 9. The condition is tested before each
// frame and once more after the last, so one that already holds costs no frame, and zero or
// negative time still gets one test.
bool Finger::WaitUntil(const std::function<bool()>& condition, float seconds) {
    for (long frames = std::lround(seconds / kFrameSeconds); frames > 0; --frames) {
        if (condition()) return true;
        Step();
    }
    return condition();
}

void Finger::Press(Vec2 point) {
    Release();
    Engine::Get<Input>().Press(point);
    down = true;
    Step();
}

void Finger::Drag(Vec2 point) {
    Engine::Get<Input>().Move(point);
    Step();
}

bool Finger::Down() const { return down && Engine::Get<Input>().PointerDown(); }

void Finger::Release() {
    // Without a press of its own the finger sends nothing and no frame passes, so callers may
    // release at any time.
    if (!std::exchange(down, false)) return;
    Engine::Get<Input>().Release();
    Step();
}

bool Finger::CanTap(std::string_view buttonName) {
    return std::ranges::count(ScreenQuery::Buttons(), buttonName, &ScreenQuery::Control::name) > 0;
}

void Finger::Tap(std::string_view buttonName) {
    // Lifting a held press runs a frame that may change the screen, so the button is looked up
    // only afterwards.
    Release();
    const auto controls = ScreenQuery::ButtonsNamed(buttonName);
    if (controls.empty()) throw std::runtime_error(fmt::format("there is no button {}", buttonName));
    const ScreenQuery::Control& button = controls.front();
    if (button.reach != ScreenQuery::Reach::Pressable) {
        throw std::runtime_error(fmt::format("{} is {}{}{}", buttonName, ScreenQuery::NameOf(button.reach),
                                             button.coveredBy.empty() ? "" : " by ", button.coveredBy));
    }
    Press(button.rect.Center());
    Release();
}

bool Finger::ScrollTo(std::string_view buttonName, std::function<bool()> enough) {
    constexpr int kMostStrokes = 100, kFramesOfAStroke = 6;
    /// A finger that rests before it lifts leaves the list standing.
    constexpr float kRestSeconds = 0.3f;
    const auto controls = ScreenQuery::ButtonsNamed(buttonName);
    if (controls.empty()) return false;
    const Ref<RectTransform> button = RectTransform::Of(*controls.front().object);
    const Ref<ScrollView> list = button->GetObject().GetInParents<ScrollView>();
    if (!enough) enough = [] { return false; };

    for (int stroke = 0; stroke < kMostStrokes && button && list && !enough(); ++stroke) {
        const Rect view = RectTransform::Of(list->GetObject()).ScreenRect();
        const float reach = 0.45f * view.Size().y;
        const float away = view.Center().y - button->ScreenRect().Center().y;
        if (std::abs(away) < reach) break;
        // The stroke is centred on the view. With a view 1000 high, reach is 450; a button 1200
        // below the centre gives 1200, clamped to 900, so the finger goes from 450 below the
        // centre to 450 above it.
        const Vec2 way(0, std::clamp(away, -2 * reach, 2 * reach));
        const Vec2 start = view.Center() - way / 2.0f;
        Press(start);
        for (int frame = 1; frame <= kFramesOfAStroke; ++frame) {
            Drag(start + way * (static_cast<float>(frame) / kFramesOfAStroke));
        }
        WaitUntil(enough, kRestSeconds);
        Release();
        WaitUntil(enough, kRestSeconds);
    }
    return CanTap(buttonName);
}
