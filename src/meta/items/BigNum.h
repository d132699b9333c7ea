#pragma once

#include <string>

#include <boost/describe/class.hpp>

#include "platform/core/BigInteger.h"

namespace Tolvex {

/// A named amount of unlimited size.
struct BigNum {
    /// Multiplies by `coefficient` rounded to two decimals, and drops the fraction. One that is not a finite number
    /// changes nothing.
    void ApplyCoef(float coefficient);
    std::string ToString() const;

    std::string UID = "None";
    BigInteger Amount;
};
BOOST_DESCRIBE_STRUCT(BigNum, (), (UID, Amount))

}  // namespace Tolvex
