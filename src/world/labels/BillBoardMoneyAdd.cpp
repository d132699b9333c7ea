/*
 * Writes up to three amounts once at the start, then lifts and fades the label until its object is
 * destroyed. The amounts must be in place before OnStart, because later changes are not read.
 */
#include "world/labels/BillBoardMoneyAdd.h"

#include <fmt/format.h>

#include "platform/core/Time.h"
#include "platform/ui/Label.h"
#include "world/labels/LifeFade.h"
#include "world/level/GameMode.h"

namespace {

constexpr float kSmallestShownAmount = 0.001f;
/// World units a second.
constexpr float kRiseSpeed = 0.5f;

void ShowAmount(Label& label, float amount, std::string_view prefix = "") {
    // The sign is written apart from the number, so rounding down works on the size: -12.7 reads
    // "-12", and 0.5 is shown as "+0".
    const float magnitude = std::abs(amount);
    label.GetObject().SetActive(magnitude >= kSmallestShownAmount);
    label.SetText(
        fmt::format("{}{} {}", prefix, amount > 0 ? '+' : '-', GameMode::ConventToProperString(std::floor(magnitude))));
}

}  // namespace

void BillBoardMoneyAdd::OnCreate() {
    if (!canvasGroup) canvasGroup = GetObject().Require<CanvasGroup>();
    // Keeps the label invisible until the first update begins the fade from age 0.
    canvasGroup->SetAlpha(0);
}

void BillBoardMoneyAdd::OnStart() {
    GetObject().DestroyAfter(timeToLive);
    ShowAmount(*honeyText, honey);
    ShowAmount(*pollenText, pollen);
    ShowAmount(*simpleValueText, simpleValue, "<sprite=2> ");
}

void BillBoardMoneyAdd::OnUpdate() {
    FadeOverLife(*canvasGroup, age, timeToLive);
    age += Time::Delta();
    GetTransform().SetPosition(GetTransform().Position() + kUp * (kRiseSpeed * Time::Delta()));
}
