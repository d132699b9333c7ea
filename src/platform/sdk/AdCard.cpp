/*
 * Shows a full-screen advertisement made of a backdrop, an optional poster and controls, on a root
 * of its own that survives scene changes. Show builds it all, draws the first state and has the
 * engine hold the game behind it. From then on OnUpdate advances the countdown, and Animate
 * derives the whole look from the elapsed time alone. The end of the countdown or the close button
 * leads to End.
 */
#include "platform/sdk/AdCard.h"

#include "platform/core/Time.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"

namespace {

/// Above everything of the app's own.
constexpr int kSortingOrder = 30000;

constexpr Color kInk = Color::Hex(0x4A2C14);
constexpr Color kCream = Color::Hex(0xFFF6DF);
constexpr Color kAmber = Color::Hex(0xFFB81F);
constexpr Color kAdBlue = Color::Hex(0x2478D4);

const Vec2 kBarSize{340, 22};

RectTransform& AddImage(SceneObject& parent, std::string_view sprite, Color tint = kWhite) {
    RectTransform& rect = RectTransform::Create(parent, std::string(sprite));
    rect.GetObject().Add<Image>(sprite, tint);
    return rect;
}

RectTransform& AddImage(SceneObject& parent, std::string_view sprite, Vec2 place, Vec2 size, Color tint = kWhite) {
    return AddImage(parent, sprite, tint).Place(Anchor::kCenter, place, size);
}

}  // namespace

AdCard& AdCard::Show(const Template& poster, std::function<void(bool)> onEnd) {
    SceneObject& root = SceneObject::Create("Advertisement");
    root.KeepAcrossScenes();
    Canvas::AddScreen(root, kSortingOrder);
    AddImage(root, "ad/backdrop").Stretch();

    AdCard& card = root.Add<AdCard>();
    card.onEnd = std::move(onEnd);
    if (poster) poster.Instantiate(&root);
    // Only the controls keep to the safe area; the backdrop and the poster hang directly on the
    // root.
    SceneObject& safeArea = RectTransform::Create(root, "SafeArea").Stretch().GetObject();
    safeArea.Add<SafeAreaFitter>();
    card.BuildControls(safeArea);
    // Sets the full ring and the number 5 now, since the label is made empty and the first update
    // may come later.
    card.Animate();

    Engine::Current().HoldGameBehind(root);
    return card;
}

void AdCard::BuildControls(SceneObject& parent) {
    SceneObject& dial = AddImage(parent, "ui/circle", kInk).Place(Anchor::kTopLeft, {20, -20}, Vec2(72)).GetObject();
    ring = AddImage(dial, "ui/ring", kAmber).Stretch(Insets::All(5)).GetObject().Get<Image>();
    ring->SetFillMethod(FillMethod::Radial);
    countdown = RectTransform::Create(dial, "AdCountdown").Stretch().GetObject().Add<Label>("", 30, kCream);

    AddImage(parent, "icons/play", kWhite.WithAlpha(0.55f)).Place(Anchor::kTop, {0, -28}, Vec2(56));

    SceneObject& close = AddImage(parent, "ui/button_red").Place(Anchor::kTopRight, {-20, -20}, Vec2(72)).GetObject();
    close.SetName("AdClose");
    AddImage(close, "icons/close", {0, 3}, Vec2(38));
    // Closing early counts as not watched, however little time was left.
    close.Add<Button>().OnClick.Subscribe(*this, [this] { End(/*watched=*/false); });

    // The frame is 10 larger than the track, 350 by 32, which leaves a rim of 5 on each side; the
    // progress pill starts 5 from the left to match.
    SceneObject& bar =
        AddImage(parent, "ui/pill", kInk).Place(Anchor::kBottom, {-24, 84}, kBarSize + Vec2(10)).GetObject();
    AddImage(bar, "ui/pill", {}, kBarSize, kCream);
    progress = AddImage(bar, "ui/pill", kAdBlue).Place(Anchor::kLeft, {5, 0}, kBarSize);
    // The centre of the gift lies 22 beyond the right end of the track: 170 + 22 = 192 from the
    // middle.
    gift = AddImage(bar, "ad/gift", {kBarSize.x / 2 + 22, 12}, Vec2(96));
}

void AdCard::OnUpdate() {
    // Real time, because the game is held while the card is up.
    elapsed += Time::RealDelta();
    if (elapsed >= kSeconds) return End(/*watched=*/true);
    Animate();
}

void AdCard::Animate() {
    const float done = elapsed / kSeconds;
    ring->SetFillAmount(1 - done);
    // Rounded up, so 4.8 seconds left read as 5 and 0.5 as 1. A 0 is never shown, because OnUpdate
    // ends the card first.
    countdown->SetText(std::to_string(static_cast<int>(std::ceil(kSeconds - elapsed))));
    // The width starts at the height, as a full circle, and grows to the track: 22 at the start,
    // 181 halfway, 340 at the end.
    progress->SetSize({Lerp(kBarSize.y, kBarSize.x, done), kBarSize.y});
    // The swing widens with progress: up to 4.5 degrees either way at half time, nearly 9 at the
    // end.
    gift->GetTransform().SetLocalRotation(Euler({0, 0, 9 * done * std::sin(11 * elapsed)}));
}

void AdCard::End(bool watched) {
    GetObject().DestroyNow();
    onEnd(watched);
}
