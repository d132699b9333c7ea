/*
 * Flies an icon in two stages, chained by the completion of tweens. `SetDistort` scatters and
 * grows it, the end of the growing calls `SetStarPath`, and the end of the shrinking calls
 * `OnStarLanded`, which removes the icon and the bunch that it may hold. The destination is passed
 * along as a reference and tested again at each stage, since it may be gone by then.
 */
#include "framework/ui/UIResVFX.h"

#include "framework/core/Audio.h"
#include "framework/core/ExtensionMethods.h"
#include "platform/core/Time.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

namespace Tolvex {
namespace {

constexpr float kScatterSeconds = 0.35f;
constexpr float kScatterGrowth = 1.5f;
constexpr int kPathResolution = 10;
constexpr float kPunch = 0.1f;
constexpr float kPunchSeconds = 0.1f;
constexpr int kPunchVibrato = 10;

}  // namespace

void UIResVFX::OnCreate() { templateSprite = GetObject().Require<Image>().GetSprite(); }

void UIResVFX::SetDistort(int index, Ref<Transform> destination, Ref<SceneObject> bunch) {
    Idx = index;
    Bunch = bunch;
    GetObject().SetActive(false);

    // An icon from the pool still has the picture, and perhaps the tweens, of its last flight.
    Transform& transform = GetTransform();
    Tweens::Kill(transform);
    if (templateSprite) GetObject().Require<Image>().SetSprite(templateSprite);

    // Mixes the index into the frame number, because icons of one bunch can start in the same
    // frame: frame 2 and index 3 give 512 ^ 3 = 515.
    RandomSource random(Time::Frame() << 8 ^ index);
    const Vec2 offset{random.Range(-DistortRange.x, DistortRange.x), random.Range(-DistortRange.y, DistortRange.y)};
    const float delay = static_cast<float>(Idx) * SmallDelay;
    Tweens::LocalMove(transform, Vec3(Vec2(transform.LocalPosition()) + offset, 0), kScatterSeconds)
        .SetEase(Ease::OutSine)
        .SetDelay(delay)
        .OnStart(*this, [this] { GetObject().SetActive(true); });
    Tweens::Scale(transform, Vec3(transform.LocalScale().x * kScatterGrowth), DistortDuration)
        .SetEase(Ease::OutCirc)
        .SetDelay(delay)
        .OnComplete(*this, [this, destination] { SetStarPath(destination); });
}

void UIResVFX::SetStarPath(Ref<Transform> destination) {
    Transform& transform = GetTransform();
    if (destination) {
        const Vec3 start = transform.Position(), end = destination->Position();
        // With the default offset, a flight from (0, 0) to (4, 2) bends through (1, 3) instead of
        // (2, 1).
        const Vec3 middle = (start + end) / 2.0f + MiddlePointOffset;
        Tweens::Path(transform, {start, middle, end}, PathDuration, kPathResolution).SetEase(Ease::Linear);
    }
    // Landing hangs on the shrinking and not on the path, so an icon without a destination is
    // removed as well.
    Tweens::Scale(transform, Vec3(EndScale), PathDuration).OnComplete(*this, [this, destination] {
        OnStarLanded(destination);
    });
}

void UIResVFX::OnStarLanded(Ref<Transform> destination) {
    if (destination) DoPunchScale(*destination);
    if (!AudioSound.empty() && Audio::I) Audio::I->PlaySound(AudioSound, -1, Audio::ESFXType::INGAME);
    ExtensionMethods::CustomDestroy(GetObject());
    ExtensionMethods::CustomDestroy(std::exchange(Bunch, nullptr));
}

void UIResVFX::DoPunchScale(Transform& starParent) {
    // With the default times icons land 0.08 seconds apart and a punch lasts 0.1, so the last
    // punch may still be running. Starting again from 1 keeps the leftovers from adding up.
    Tweens::Kill(starParent);
    starParent.SetLocalScale(1);
    Tweens::PunchScale(starParent, Vec3(kPunch), kPunchSeconds, kPunchVibrato, /*elasticity=*/1);
}

}  // namespace Tolvex
