#pragma once

#include "framework/core/Utils.h"

namespace Corvalin::ExtensionMethods {

using Tolvex::Utils::RemoveAllWhitespacesAndNewLines;

}  // namespace Corvalin::ExtensionMethods
