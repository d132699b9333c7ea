/*
 * Vector angles and rotations on top of glm, with fallbacks where a direction is missing.
 */
#include "platform/core/Math.h"

float Angle(Vec3 a, Vec3 b) {
    const float lengths = std::sqrt(SquaredLength(a) * SquaredLength(b));
    if (lengths < 1e-15f) return 0;
    // Rounding can push the quotient just past 1, where acos gives NaN.
    return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)));
}

Vec3 Slerp(Vec3 a, Vec3 b, float t) {
    t = Clamp01(t);
    const Vec3 axis = Normalized(glm::cross(Normalized(a), Normalized(b)));
    // Parallel or opposite vectors give no axis to turn about, so they blend in a straight line.
    if (axis == Vec3(0)) return Lerp(a, b, t);
    const Quat turn = glm::angleAxis(glm::radians(Angle(a, b)) * t, axis);
    return turn * Normalized(a) * Lerp(glm::length(a), glm::length(b), t);
}

Quat Euler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    // The rightmost factor turns first.
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3(0)) return {};
    Vec3 right = Normalized(glm::cross(up, forward));
    // When up is parallel to forward, an axis well away from forward takes its place.
    if (right == Vec3(0)) right = Normalized(glm::cross(std::abs(forward.z) < 0.9f ? kForward : kUp, forward));
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}
