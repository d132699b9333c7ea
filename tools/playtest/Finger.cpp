#include "playtest/Finger.h"

#include <fmt/format.h>

#include "platform/scene/Engine.h"
#include "platform/ui/Input.h"
#include "platform/ui/ScreenQuery.h"

void Finger::Step() {
    stepFrame();
    Stepped.Raise();
}

void Finger::Wait(float seconds) {
    WaitUntil([] { return false; }, seconds);
}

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

void Finger::Release() {
    if (!std::exchange(down, false)) return;
    Engine::Get<Input>().Release();
    Step();
}

bool Finger::CanTap(std::string_view buttonName) {
    const auto controls = ScreenQuery::ButtonsNamed(buttonName);
    return !controls.empty() && controls.front().reach == ScreenQuery::Reach::Pressable;
}

void Finger::Tap(std::string_view buttonName) {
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
