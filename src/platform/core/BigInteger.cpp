/*
 * Keeps a Boost cpp_int behind a shared pointer to constant digits, which spares users of the
 * header from Boost. Each operation builds a new number from its operands' digits, so copies that
 * share them see no change.
 */
#include "platform/core/BigInteger.h"

#include <cmath>

#include <boost/multiprecision/cpp_int.hpp>

#include "platform/storage/Json.h"

struct BigInteger::Digits {
    boost::multiprecision::cpp_int value;
};

BigInteger::BigInteger(std::int64_t value) : BigInteger(Digits{value}) {}
BigInteger::BigInteger(Digits digits) : digits(std::make_shared<Digits>(std::move(digits))) {}

std::optional<BigInteger> BigInteger::Parse(std::string_view text) {
    const bool negative = text.starts_with('-');
    if (negative) text.remove_prefix(1);
    // Only one minus sign has been removed, so "-", "--5" and "+5" all give none.
    if (text.empty() || text.find_first_not_of("0123456789") != text.npos) return std::nullopt;
    // A leading zero would be read as octal.
    text.remove_prefix(std::min(text.find_first_not_of('0'), text.size() - 1));
    Digits parsed{boost::multiprecision::cpp_int(std::string(text))};
    // The sign is put back last: "-007" is read as 7 and becomes -7.
    if (negative) parsed.value *= -1;
    return BigInteger(std::move(parsed));
}

BigInteger BigInteger::FromDouble(double value) {
    // The test for a finite value comes first because cpp_int has no form for NaN or an infinity.
    return BigInteger(Digits{boost::multiprecision::cpp_int(std::isfinite(value) ? std::trunc(value) : 0)});
}

std::string BigInteger::Text() const { return digits->value.str(); }

BigInteger BigInteger::operator+(const BigInteger& other) const {
    return BigInteger(Digits{digits->value + other.digits->value});
}

BigInteger BigInteger::operator-(const BigInteger& other) const {
    return BigInteger(Digits{digits->value - other.digits->value});
}

BigInteger BigInteger::operator*(const BigInteger& other) const {
    return BigInteger(Digits{digits->value * other.digits->value});
}

BigInteger BigInteger::operator/(const BigInteger& other) const {
    return BigInteger(Digits{digits->value / other.digits->value});
}

std::strong_ordering BigInteger::operator<=>(const BigInteger& other) const {
    // compare answers an int below, at or above zero, and comparing that with 0 makes it an
    // ordering.
    return digits->value.compare(other.digits->value) <=> 0;
}

Json BigInteger::ToJson() const {
    // The limits themselves still fit: 9223372036854775807 is written as a number, and one more as
    // text.
    const bool fits = digits->value >= INT64_MIN && digits->value <= INT64_MAX;
    return fits ? Json(digits->value.convert_to<std::int64_t>()) : Json(Text());
}

void BigInteger::FromJson(const Json& json) {
    // Reads back both forms that ToJson writes. The present value is replaced only after the
    // check, so it is unchanged when this throws.
    const std::optional<BigInteger> number = json.IsString() ? Parse(json.AsString()) : BigInteger(json.AsInteger());
    if (!number) throw JsonError("expected a whole number");
    *this = *number;
}
