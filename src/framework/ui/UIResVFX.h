#pragma once

#include <string>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

class Sprite;

namespace Tolvex {

/// One icon of a reward effect, on an object with an `Image`. It scatters and grows, flies into a counter, punches
/// it and is removed. Times are in game seconds.
class UIResVFX : public Component {
public:
    /// Hides the icon until its turn. `bunch` is removed when this icon lands, so only the last icon is given it.
    void SetDistort(int index, Ref<Transform> destination, Ref<SceneObject> bunch);
    /// An icon whose destination is gone shrinks where it is.
    void SetStarPath(Ref<Transform> destination);
    void OnStarLanded(Ref<Transform> destination);
    static void DoPunchScale(Transform& starParent);

    /// The furthest that it scatters in local x and y.
    Vec3 DistortRange{180, 150, 0};
    float EndScale = 0.3f;
    /// Between one icon of a bunch and the next.
    float SmallDelay = 0.08f;
    /// Of the growing, whose end starts the flight.
    float DistortDuration = 0.35f;
    float PathDuration = 0.6f;
    /// Bends the flight: from its straight middle, in the world.
    Vec3 MiddlePointOffset{-1, 2, 0};
    /// Played on landing, when not empty.
    std::string AudioSound;
    int Idx = 0;
    Ref<SceneObject> Bunch;

private:
    void OnCreate() override;

    const Sprite* templateSprite = nullptr;
};

/// The icon that is made by address instead of being taken from the pool.
class UIResVFXAsync final : public UIResVFX {};

}  // namespace Tolvex
