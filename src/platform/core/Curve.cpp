/*
 * Evaluates a piecewise cubic: Evaluate finds the two keys around a time and joins them with the
 * slopes that SlopeAt derives from neighbouring keys.
 */
#include "platform/core/Curve.h"

#include "platform/core/Math.h"

float Curve::Evaluate(float time) const {
    if (!shared) return Clamp01(time);
    const std::vector<Key>& keys = *shared;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;

    // Past the end checks, time lies strictly between the first and the last key, so the search
    // stops in range and span is above zero.
    std::size_t next = 1;
    while (keys[next].time < time) ++next;
    const Key from = keys[next - 1], to = keys[next];
    const float span = to.time - from.time;
    const float t = (time - from.time) / span, rest = 1 - t;
    return from.value + (to.value - from.value) * t * t * (3 - 2 * t) +
           span * t * rest * (SlopeAt(next - 1) * rest - SlopeAt(next) * t);
}

float Curve::SlopeAt(std::size_t index) const {
    const std::vector<Key>& keys = *shared;
    const auto slopeAfter = [&](std::size_t i) {
        return (keys[i + 1].value - keys[i].value) / (keys[i + 1].time - keys[i].time);
    };
    if (index == 0) return slopeAfter(0);
    if (index + 1 == keys.size()) return slopeAfter(index - 1);
    // The harmonic mean is flat at a peak and keeps each stretch monotonic.
    const float before = slopeAfter(index - 1), after = slopeAfter(index);
    // Slopes 1 and 3 give 1.5. Opposite signs or a zero give 0, which also keeps the divisor from
    // being zero.
    return before * after <= 0 ? 0 : 2 * before * after / (before + after);
}
