/*
 * Stores a value under a tag made of its type name and a fixed suffix, and hands it back only when
 * the whole tag matches, so a change to the suffix makes records saved before it unreadable.
 */
#include "platform/storage/TypeTag.h"

#include <fmt/format.h>
#include <boost/core/demangle.hpp>

namespace TypeTag {
namespace {

std::string TagOf(std::string_view typeName) { return fmt::format("{},Glimmerfen", typeName); }

}  // namespace

std::string NameInCode(const std::type_info& type) { return boost::core::demangle(type.name()); }

Json Wrap(std::string_view typeName, Json value) {
    Json tagged;
    tagged.Set("__type", TagOf(typeName));
    tagged.Set("value", std::move(value));
    return tagged;
}

const Json& Unwrap(std::string_view typeName, const Json& tagged) {
    if (tagged.At("__type").AsString() != TagOf(typeName)) throw JsonError(fmt::format("expected a {}", typeName));
    return tagged.At("value");
}

}  // namespace TypeTag
