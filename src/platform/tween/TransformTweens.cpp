/*
 * Builds the tweens that move, scale, punch or lead a transform along a path. Each gives `Tween` a
 * function that reads the start value only when its stage begins, so a tween chained with `Then`
 * sets off from where the one before it left the target. The closures hold the target by reference
 * and rely on the tween system, which stops advancing a tween whose target is gone.
 */
#include "platform/tween/Tween.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

#include "platform/scene/Transform.h"

namespace Tweens {
namespace {

Tween Property(Transform& target, Vec3 (Transform::*get)() const, void (Transform::*set)(Vec3), Vec3 end,
               float seconds) {
    return To(
        target, [&target, get] { return (target.*get)(); }, [&target, set](Vec3 value) { (target.*set)(value); }, end,
        seconds);
}

/// A curve cut into straight pieces, so that it can be walked at an even speed.
class Polyline {
public:
    // `through` needs at least one point, since its front is read at once. The first and last
    // spans lack an outer neighbour for the spline, and `at` repeats the end point there.
    Polyline(const std::vector<Vec3>& through, int resolution) : points{through.front()}, distances{0} {
        const auto at = [&](int i) { return through[std::clamp(i, 0, static_cast<int>(through.size()) - 1)]; };
        for (int span = 0; span + 1 < std::ssize(through); ++span) {
            for (int piece = 1; piece <= resolution; ++piece) {
                const float t = static_cast<float>(piece) / static_cast<float>(resolution);
                const Vec3 point = glm::catmullRom(at(span - 1), at(span), at(span + 1), at(span + 2), t);
                distances.push_back(distances.back() + glm::distance(points.back(), point));
                points.push_back(point);
            }
        }
        // The spline may round the last point slightly off, so the exact end replaces it.
        points.back() = through.back();
    }

    // Looks the place up by length, not by point number. With distances 0, 2 and 6, progress 0.5
    // means distance 3, which lies a quarter of the way from the second point to the third.
    // Easings that overshoot below 0 or above 1 stay on the first or last point.
    Vec3 At(float progress) const {
        const float distance = progress * distances.back();
        const std::size_t next = std::ranges::upper_bound(distances, distance) - distances.begin();
        if (next == 0) return points.front();
        if (next == points.size()) return points.back();
        // The upper bound is strictly greater than `distance`, so this piece has a length above
        // zero even where points coincide.
        return Lerp(points[next - 1], points[next], InverseLerp(distances[next - 1], distances[next], distance));
    }

private:
    std::vector<Vec3> points;
    std::vector<float> distances;
};

/// How far a punch has swung at time `t`: 1 at the first peak, then to and fro with less each time, ending at 0.
float Swing(float t, int swings, float elasticity) {
    // With 4 swings and elasticity 0.5 the peaks are 1, -0.375, 0.5 and 0.
    const auto peak = [&](int index) {
        if (index <= 0 || index >= swings) return 0.0f;
        const float strength = 1 - static_cast<float>(index - 1) / static_cast<float>(swings);
        return index % 2 == 1 ? strength : -strength * elasticity;
    };
    // Swing n lasts n shares of the time, so the first one is the snappiest.
    float shares = t * static_cast<float>(swings * (swings + 1)) / 2;
    // Finds the swing that is under way. With 4 swings there are 10 shares; at t = 0.5, 5 have
    // passed, 1 and 2 are taken off, and 2 of the third swing's 3 shares are done.
    int index = 1;
    for (; index < swings && shares > static_cast<float>(index); ++index) shares -= static_cast<float>(index);
    return Lerp(peak(index - 1), peak(index), Eased(Ease::OutQuad, shares / static_cast<float>(index)));
}

}  // namespace

Tween Move(Transform& target, Vec3 position, float seconds) {
    return Property(target, &Transform::Position, &Transform::SetPosition, position, seconds);
}

Tween LocalMove(Transform& target, Vec3 localPosition, float seconds) {
    return Property(target, &Transform::LocalPosition, &Transform::SetLocalPosition, localPosition, seconds);
}

Tween LocalMoveX(Transform& target, float x, float seconds) {
    const auto setX = [&target](float value) {
        // The other two axes are read anew at each step, so changes made to them meanwhile are
        // kept.
        target.SetLocalPosition({value, target.LocalPosition().y, target.LocalPosition().z});
    };
    return To(
        target, [&target] { return target.LocalPosition().x; }, setX, x, seconds);
}

Tween Scale(Transform& target, Vec3 scale, float seconds) {
    return Property(target, &Transform::LocalScale, &Transform::SetLocalScale, scale, seconds);
}

Tween Path(Transform& target, std::vector<Vec3> points, float seconds, int resolution) {
    return Tween(target, seconds, [&target, points = std::move(points), resolution]() mutable -> Tween::Apply {
        // Also makes sure that the list is not empty, which `Polyline` needs.
        if (points.empty() || points.front() != target.Position()) points.insert(points.begin(), target.Position());
        return [&target, line = Polyline(points, resolution)](float t) { target.SetPosition(line.At(t)); };
    });
}

Tween PunchScale(Transform& target, Vec3 punch, float seconds, int vibrato, float elasticity) {
    // One swing alone would show nothing, because the last peak is 0. A vibrato of 10 over 0.25
    // seconds gives 2.5, cut to 2.
    const int swings = std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds));
    const auto begin = [=, &target]() -> Tween::Apply {
        return [=, &target, rest = target.LocalScale()](float t) {
            target.SetLocalScale(rest + punch * Swing(t, swings, elasticity));
        };
    };
    // `Swing` eases each swing itself; the default ease would bend the time a second time.
    return Tween(target, seconds, begin).SetEase(Ease::Linear);
}

}  // namespace Tweens
