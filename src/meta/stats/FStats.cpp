/*
 * Keeps named floats and texts in two maps through one pair of templates, so both kinds follow the
 * same key rules. The setters go through `Store` and the getters through `Stored`.
 */
#include "meta/stats/FStats.h"

#include "platform/core/DateTime.h"

namespace Tolvex {
namespace {

template <class Value>
Value Store(ByName<Value>& values, std::string_view key, Value value) {
    // Without this, operator[] would file the value under the empty name.
    if (key.empty()) return {};
    return values[std::string(key)] = std::move(value);
}

// `Value()` is 0 for a float and the empty text for a string; a lookup adds no entry.
template <class Value>
Value Stored(const ByName<Value>& values, std::string_view key) {
    const Value* value = key.empty() ? nullptr : FindByKey(values, key);
    return value ? *value : Value();
}

}  // namespace

FStats FStats::New() {
    FStats stats;
    stats.SetFloatStat("SomeNumber", 123);
    stats.SetStringStat("DateTime_Created", DateTime::UtcNow().GeneralText());
    return stats;
}

float FStats::SetFloatStat(std::string_view key, float value) { return Store(FloatData, key, value); }

std::string FStats::SetStringStat(std::string_view key, std::string value) {
    return Store(StringData, key, std::move(value));
}

float FStats::GetFloat(std::string_view key) const { return Stored(FloatData, key); }
std::string FStats::GetString(std::string_view key) const { return Stored(StringData, key); }

}  // namespace Tolvex
