#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <boost/describe.hpp>

// For enumerations declared with BOOST_DESCRIBE_ENUM or BOOST_DESCRIBE_NESTED_ENUM.

/// The enumerator's name; its number when it has none.
template <class Enum>
std::string EnumName(Enum value) {
    const char* name = boost::describe::enum_to_string(value, nullptr);
    return name ? name : std::to_string(static_cast<long long>(value));
}

template <class Enum>
std::optional<Enum> EnumFromName(std::string_view name) {
    std::optional<Enum> found;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<Enum>>([&](auto enumerator) {
        if (name == enumerator.name) found = enumerator.value;
    });
    return found;
}
