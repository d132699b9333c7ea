#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class Json;

/// A whole number of any size. Copies are cheap: they share digits that never change.
class BigInteger {
public:
    BigInteger(std::int64_t value = 0);
    // Declared so that a move copies, and no number is ever left without digits.
    BigInteger(const BigInteger&) = default;
    BigInteger& operator=(const BigInteger&) = default;

    /// Decimal digits, after a minus sign or none.
    static std::optional<BigInteger> Parse(std::string_view text);
    /// Drops the fraction. NaN and the infinities give 0.
    static BigInteger FromDouble(double value);
    std::string Text() const;

    BigInteger operator+(const BigInteger& other) const;
    BigInteger operator-(const BigInteger& other) const;
    BigInteger operator*(const BigInteger& other) const;
    /// Truncates towards zero. Dividing by zero throws.
    BigInteger operator/(const BigInteger& other) const;

    std::strong_ordering operator<=>(const BigInteger& other) const;
    bool operator==(const BigInteger& other) const { return (*this <=> other) == 0; }

    /// A number while 64 bits hold it; beyond that a text of digits, which no reader rounds.
    Json ToJson() const;
    void FromJson(const Json& json);

private:
    struct Digits;
    explicit BigInteger(Digits digits);

    std::shared_ptr<const Digits> digits;
};
