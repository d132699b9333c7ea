#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/TypeTag.h"

/// Any value with a JSON form, as bytes that also name its type.
namespace ObjectBytes {

template <class T>
std::string Write(const T& value) {
    return TypeTag::Write(value).Text();
}

/// None when the bytes are malformed, cut short, or hold another type.
template <class T>
std::optional<T> Read(std::string_view bytes) {
    try {
        return TypeTag::Read<T>(Json::Parse(bytes));
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

}  // namespace ObjectBytes
