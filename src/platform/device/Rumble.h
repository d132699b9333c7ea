#pragma once

#include <functional>

/// What gives one pulse of medium strength on the first device that can rumble. Without one it does nothing.
std::function<void()> OpenRumble();
