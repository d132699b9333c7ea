#pragma once

#include <string>

namespace Extensions {

/// The identifier for a bee made now. It repeats within a second, so the roster adds a suffix where needed.
std::string GetBeeBotName();

}  // namespace Extensions
