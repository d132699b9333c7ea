/*
 * Draws floats, integers and points from one stream of 64-bit numbers, so an extra draw shifts
 * those that follow.
 */
#include "platform/core/Random.h"

// The SplitMix64 generator.
std::uint64_t RandomSource::Bits() {
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

// The top 24 bits fit a float exactly; both 0 and 1 can come up.
float RandomSource::Value() { return static_cast<float>(Bits() >> 40) / 0xFFFFFF; }

int RandomSource::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, because max - min can overflow an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Bits() % count));
}

Vec2 RandomSource::InsideUnitCircle() {
    const float angle = Range(0.0f, 2 * kPi);
    // Without the root, points would crowd towards the centre.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

RandomSource& Random::Source() {
    static RandomSource source;
    return source;
}
