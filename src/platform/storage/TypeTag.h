#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/storage/JsonForm.h"

/// A stored value that says what it is: an object of "__type" and "value".
namespace TypeTag {

std::string NameInCode(const std::type_info& type);

/// A record that is kept for long declares `static constexpr std::string_view kTypeName = "Outer+Nested";`, so that
/// its files survive a change of its name in code.
template <class T>
std::string NameOf() {
    if constexpr (requires { T::kTypeName; }) {
        return std::string(T::kTypeName);
    } else {
        return NameInCode(typeid(T));
    }
}

Json Wrap(std::string_view typeName, Json value);
/// Throws `JsonError` when the tag is missing or names another type.
const Json& Unwrap(std::string_view typeName, const Json& tagged);

template <class T>
Json Write(const T& value) {
    return Wrap(NameOf<T>(), ToJson(value));
}

/// Throws `JsonError`.
template <class T>
T Read(const Json& tagged) {
    return FromJson<T>(Unwrap(NameOf<T>(), tagged));
}

}  // namespace TypeTag
