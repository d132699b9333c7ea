/*
 * Builds a moving poster from sprites and adds one component that animates it. The builder hands
 * the moving shapes to that component. Each update then works out the whole pose from the elapsed
 * time, not from the pose before, so uneven frames do not add up to drift.
 */
#include "scenes/AdPoster.h"

#include "platform/core/Time.h"
#include "platform/tween/Ease.h"
#include "scenes/kit/Palette.h"
#include "scenes/kit/Pictures.h"

namespace {

constexpr float kEntranceSeconds = 0.45f;
const Vec2 kJarPlace{0, 10};
const Vec2 kBeePlaces[] = {{-165, 235}, {180, -150}};
const Vec2 kSparklePlaces[] = {{150, 230}, {-205, 40}, {210, 90}, {-150, -200}, {30, 295}};

/// On real time, because the game stands still behind an advertisement.
class PosterMotion final : public Component {
public:
    Ref<RectTransform> rays, jar;
    std::vector<Ref<RectTransform>> bees, sparkles;

private:
    // Takes the starting pose at once, so the jar does not stand at full size until the first
    // update. Pose uses `rays` and `jar` unchecked, so both must be set by then.
    void OnCreate() override { Pose(); }
    void OnUpdate() override {
        elapsed += Time::RealDelta();
        Pose();
    }

    void Pose() {
        rays->GetTransform().SetLocalRotation(Euler({0, 0, -12 * elapsed}));
        jar->GetTransform().SetLocalRotation(Euler({0, 0, 3 * std::sin(2.2f * elapsed)}));
        // Grows from 0.6 to 1 within the entrance time. OutBack overshoots, so the jar is briefly
        // larger than 1 before it settles, and the clamp then holds it there.
        jar->GetTransform().SetLocalScale(0.6f + 0.4f * Eased(Ease::OutBack, Clamp01(elapsed / kEntranceSeconds)));
        for (std::size_t i = 0; i < bees.size(); ++i) {
            // Each bee is 2 radians ahead of the one before, so they do not fly in step.
            const float phase = 2.4f * elapsed + 2.0f * i;
            // The height swings twice as fast as the width, which draws a figure of eight, 32
            // units wide and 20 high, around the bee's place.
            bees[i]->SetAnchoredPosition(kBeePlaces[i] + Vec2(16 * std::cos(phase), 10 * std::sin(2 * phase)));
        }
        for (std::size_t i = 0; i < sparkles.size(); ++i) {
            // Pulses between 0.35 and 1.05, each sparkle shifted against the last.
            sparkles[i]->GetTransform().SetLocalScale(0.7f + 0.35f * std::sin(4 * elapsed + 1.7f * i));
        }
    }

    float elapsed = 0;
};

}  // namespace

void BuildAdPoster(SceneObject& root) {
    kit::Place(root, kit::Fill());
    const auto add = [&](std::string_view sprite, Vec2 place, Vec2 size, Color tint = kWhite) -> RectTransform& {
        return kit::Shape(root, sprite, kit::At(Anchor::kCenter, place, size), tint).GetRect();
    };
    auto& motion = root.Add<PosterMotion>();
    motion.rays = add("ui/rays", kJarPlace, Vec2(760), kWhite.WithAlpha(0.3f));
    add("ui/glow", kJarPlace, Vec2(560), Color::Hex(0xFFF1B8, 0.8f));
    motion.jar = add("ad/jar", kJarPlace, {320, 380});
    for (Vec2 place : kSparklePlaces) motion.sparkles.emplace_back(add("ui/sparkle", place, Vec2(48), kit::kCream));
    // The order must be that of `kBeePlaces`, because Pose looks up a bee's place by its index.
    for (Vec2 place : kBeePlaces) motion.bees.emplace_back(add("art/player_bee", place, Vec2(132)));
    // A negative x scale mirrors the last bee. Pose only moves the bees, so this scale lasts.
    motion.bees.back()->GetTransform().SetLocalScale({-0.8f, 0.8f, 1});
}
