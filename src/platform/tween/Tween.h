#pragma once

#include <utility>
#include <vector>

#include "platform/core/Callback.h"
#include "platform/core/Curve.h"
#include "platform/core/Math.h"
#include "platform/core/Recycled.h"
#include "platform/tween/Ease.h"

class Component;
class Transform;

/// A handle to a running animation of one component, which it dies with. It takes its start value when its delay
/// is over, runs on game time unless told otherwise, and lands exactly on its end value.
class Tween {
public:
    /// Sets the animated value for a progress that is 0 at the start and 1 at the end.
    using Apply = RecycledFunction<void(float progress)>;
    struct State;

    Tween() = default;
    /// `begin` reads the start value and answers how to move on from it.
    Tween(Component& target, float seconds, RecycledFunction<Apply()> begin);

    /// False once it has ended or was killed.
    explicit operator bool() const;

    Tween SetEase(Ease ease) const;
    Tween SetEase(Curve curve) const;
    Tween SetDelay(float seconds) const;
    Tween OnRealTime(bool realTime = true) const;

    /// Makes a sequence: `next` is taken into this tween and runs after it, on this tween's clock.
    Tween Then(Tween next) const;

    /// `action` is a member function of `owner` or any callable; it is skipped when `owner` is gone.
    template <class Owner, class Action>
    Tween OnStart(Owner& owner, Action action) const {
        return SetStartCallback({owner, std::move(action)});
    }
    template <class Owner, class Action>
    Tween OnComplete(Owner& owner, Action action) const {
        return SetCompleteCallback({owner, std::move(action)});
    }

    /// Stops where it is, without completing. Harmless when it has ended.
    void Kill() const;

private:
    Tween SetStartCallback(Callback<> callback) const;
    Tween SetCompleteCallback(Callback<> callback) const;

    Ref<State> state;
};

namespace Tweens {

/// Animates the property that `get` and `set` stand for.
template <class Value, class Get, class Set>
Tween To(Component& target, Get get, Set set, Value end, float seconds) {
    return Tween(target, seconds, [=]() -> Tween::Apply {
        return [=, start = Value(get())](float t) { set(t == 1 ? end : start + (end - start) * t); };
    });
}

Tween Move(Transform& target, Vec3 position, float seconds);
Tween LocalMove(Transform& target, Vec3 localPosition, float seconds);
Tween LocalMoveX(Transform& target, float x, float seconds);
Tween Scale(Transform& target, Vec3 scale, float seconds);

/// Along a Catmull-Rom curve from where the target stands through the given world points, at an even speed.
/// `resolution` is the number of straight pieces between two points.
Tween Path(Transform& target, std::vector<Vec3> points, float seconds, int resolution = 10);

/// Swings the scale out by `punch` and lets it ring back to where it was. `vibrato` is the number of swings a second;
/// `elasticity` (0..1) is how far they go to the other side.
Tween PunchScale(Transform& target, Vec3 punch, float seconds, int vibrato, float elasticity);

/// Kills every tween of `target`.
void Kill(const Component& target);

}  // namespace Tweens
