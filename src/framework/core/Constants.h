#pragma once

#include <string_view>

#include <boost/describe.hpp>

namespace Tolvex::Constants {

/// The member names are the language codes.
enum class Lang { en, ru, NUM };
BOOST_DESCRIBE_ENUM(Lang, en, ru)

namespace UserPrefKeys {
inline constexpr std::string_view User = "USER_PROFILE";
inline constexpr std::string_view UserEKey = "MB280XGHJ";
inline constexpr std::string_view Lang = "Lang";
inline constexpr std::string_view VisitedTime = "VisitedTime";
inline constexpr std::string_view LastActiveTime = "LastActiveTime";
}  // namespace UserPrefKeys

namespace VFX {
/// The pool tag of a flying icon.
inline constexpr std::string_view SoftVFX = "UIResVFX";
inline constexpr std::string_view SoftVFXBunch = "UIResVFXBunch";
}  // namespace VFX

}  // namespace Tolvex::Constants
