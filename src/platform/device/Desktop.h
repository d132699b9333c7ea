#pragma once

#include <filesystem>
#include <string_view>

#include "platform/scene/Outside.h"

/// What a Linux desktop has to offer the engine.
namespace Desktop {

/// The folder "assets" beside the running program. Throws when it is not there.
std::filesystem::path AssetFolder();

/// The user's own folder for an app of that name, which need not exist yet. Throws when the user has no home.
std::filesystem::path DataFolder(std::string_view appName);

/// Everything but the screen, which is the window's to say.
Outside MakeOutside(std::string_view appName);

}  // namespace Desktop
