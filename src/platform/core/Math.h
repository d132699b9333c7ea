#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: x right, y up, z away from the camera. Angles are in degrees.

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;
using Quat = glm::quat;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};

inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// From `a` to `b`, with `t` held within 0..1. Lands exactly on `b`.
template <class T>
T Lerp(const T& a, const T& b, float t) {
    return t >= 1 ? b : t > 0 ? a + (b - a) * t : a;
}

/// Where `value` lies between `a` and `b`, held within 0..1.
inline float InverseLerp(float a, float b, float value) { return a == b ? 0 : Clamp01((value - a) / (b - a)); }

template <class Vector>
float SquaredLength(const Vector& v) {
    return glm::dot(v, v);
}

/// `v` at length 1, or zero when it is too short to have a direction.
template <class Vector>
Vector Normalized(const Vector& v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : Vector(0);
}

/// The angle between two directions; 0 when either has no length.
float Angle(Vec3 a, Vec3 b);

/// Turns and stretches the vector `a` into `b` about the origin, with `t` held within 0..1.
Vec3 Slerp(Vec3 a, Vec3 b, float t);

/// A roll about z, then a pitch about x (positive looks down), then a turn about y (positive looks right).
Quat Euler(Vec3 degrees);

/// The rotation that points +z along `forward`; no rotation when `forward` has no length.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

/// A rectangle with y up.
struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box.
struct Bounds {
    Vec3 min;
    Vec3 max;

    Vec3 Size() const { return max - min; }
    Vec3 Center() const { return (min + max) * 0.5f; }
};

struct Ray {
    Vec3 origin;
    Vec3 direction;  ///< Of length 1.

    Vec3 At(float distance) const { return origin + direction * distance; }
};
