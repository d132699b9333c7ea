#pragma once

#include <boost/describe.hpp>

namespace Tolvex {

/// A·x³ + B·x² + C·x + D, as a record that a configuration can hold.
struct CubicFunction {
    float A = 0, B = 0, C = 0, D = 0;

    float Value(float x) const { return ((A * x + B) * x + C) * x + D; }
};
BOOST_DESCRIBE_STRUCT(CubicFunction, (), (A, B, C, D))

}  // namespace Tolvex
