#pragma once

#include "platform/assets/Config.h"

/// Which of the designers' panels are switched on.
struct DebugConfig {
    static DebugConfig Load();

    bool DebugPanel = false;
    bool EnchantDebugPanel = false;
};
BOOST_DESCRIBE_STRUCT(DebugConfig, (), (DebugPanel, EnchantDebugPanel))

inline DebugConfig DebugConfig::Load() { return LoadConfig<DebugConfig>("config/debug.json"); }
