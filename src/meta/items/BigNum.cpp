/*
 * Scales by whole percents to stay in integers: 250 with a coefficient of 1.256 becomes 250 * 126
 * / 100 = 315.
 */
#include "meta/items/BigNum.h"

#include <cmath>

#include <fmt/format.h>

namespace Tolvex {

void BigNum::ApplyCoef(float coefficient) {
    const float percent = std::nearbyint(coefficient * 100);
    if (std::isfinite(percent)) Amount = Amount * BigInteger::FromDouble(percent) / 100;
}

std::string BigNum::ToString() const { return fmt::format("BigNum [ {} , {} ]", UID, Amount.Text()); }

}  // namespace Tolvex
