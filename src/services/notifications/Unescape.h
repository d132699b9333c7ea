#pragma once

#include <string>
#include <string_view>

namespace Notifications {

/// `text` with the escapes of regular-expression syntax turned into the characters that they stand for, in UTF-8.
/// A malformed escape is left as it stands.
std::string Unescape(std::string_view text);

}  // namespace Notifications
