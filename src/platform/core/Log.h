#pragma once

#include <exception>
#include <functional>
#include <string_view>

namespace Log {

enum class Level { Info, Warning, Error };
using Sink = std::function<void(Level, std::string_view)>;

void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);

/// "info", "warning" or "error".
std::string_view NameOf(Level level);

/// Sends every later line to `sink` and answers the sink that it replaces. The first sink writes to standard error.
Sink SetSink(Sink sink);

/// Runs `action`; what it throws is logged as an error and goes no further.
template <class Action>
void Guarded(Action&& action) {
    try {
        action();
    } catch (const std::exception& error) {
        Error(error.what());
    } catch (...) {
        Error("Unknown exception");
    }
}

}  // namespace Log
