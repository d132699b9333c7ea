#pragma once

#include <cstdint>

#include "platform/core/Math.h"

/// A small generator that gives the same numbers on every processor. Effects keep one of their own, so that how the
/// game looks never changes what its rules draw.
class RandomSource {
public:
    explicit constexpr RandomSource(std::uint64_t seed = 0) : state(seed) {}

    std::uint64_t Bits();
    /// From 0 to 1, both ends possible.
    float Value();
    /// From `min` up to, not including, `max`; `min` when the range is empty.
    int Range(int min, int max);
    float Range(float min, float max) { return min + (max - min) * Value(); }
    Vec2 InsideUnitCircle();

private:
    std::uint64_t state;
};

/// The source that the rules draw from, seeded by the engine.
namespace Random {

RandomSource& Source();
inline float Value() { return Source().Value(); }
inline int Range(int min, int max) { return Source().Range(min, max); }
inline float Range(float min, float max) { return Source().Range(min, max); }
inline Vec2 InsideUnitCircle() { return Source().InsideUnitCircle(); }

}  // namespace Random
