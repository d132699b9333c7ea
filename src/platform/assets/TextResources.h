#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace TextResources {

/// The bytes of a text resource, named without its extension: "Locale_en" is locale/Locale_en.json. It is looked for
/// in the asset folder itself, then in locale/, config/ and balance/. None, and no message, when there is none.
std::optional<std::string> Load(std::string_view name);

}  // namespace TextResources
