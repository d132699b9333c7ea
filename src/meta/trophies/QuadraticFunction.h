#pragma once

#include <cmath>

#include <boost/describe/class.hpp>

namespace Tolvex {

struct QuadraticFunction {
    float Value(float x) const { return C + (x * x * A + B * x); }

    /// Where the curve has that value; NaN when it never does. A flat curve answers `value` itself.
    float GetPositiveRootFor(float value) const {
        if (A == 0) return B == 0 ? value : (value - C) / B;
        const float spread = std::sqrt(B * B - 4 * A * (C - value));
        const float root = (spread - B) / (2 * A);
        return root >= 0 ? root : (-B - spread) / (2 * A);
    }

    float A = 0;
    float B = 0;
    float C = 0;
};
BOOST_DESCRIBE_STRUCT(QuadraticFunction, (), (A, B, C))

}  // namespace Tolvex
