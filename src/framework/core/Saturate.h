#pragma once

#include <algorithm>
#include <climits>
#include <cmath>

/// Arithmetic on amounts that stops at the ends of an `int` instead of overflowing.
namespace Tolvex::Saturate {

/// To the nearest whole number, halves to the even one. NaN gives 0.
inline int Round(double value) {
    return std::isnan(value) ? 0 : static_cast<int>(std::nearbyint(std::clamp<double>(value, INT_MIN, INT_MAX)));
}

inline int Add(int a, int b) { return Round(static_cast<double>(a) + b); }
inline int Subtract(int a, int b) { return Round(static_cast<double>(a) - b); }
inline int Multiply(int a, int b) { return Round(static_cast<double>(a) * b); }

}  // namespace Tolvex::Saturate
