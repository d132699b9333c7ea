/*
 * Hands every message to one sink that the whole process shares, until SetSink swaps it.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <utility>

#include <fmt/format.h>

namespace Log {
namespace {

Sink& CurrentSink() {
    // Built on first use, so logging works even from the constructors of static objects.
    static Sink sink = [](Level level, std::string_view message) {
        std::fputs(fmt::format("{}: {}\n", NameOf(level), message).c_str(), stderr);
    };
    return sink;
}

}  // namespace

void Info(std::string_view message) { CurrentSink()(Level::Info, message); }
void Warning(std::string_view message) { CurrentSink()(Level::Warning, message); }
void Error(std::string_view message) { CurrentSink()(Level::Error, message); }

std::string_view NameOf(Level level) {
    return level == Level::Info ? "info" : level == Level::Warning ? "warning" : "error";
}

// An empty sink would make the next message throw std::bad_function_call.
Sink SetSink(Sink sink) { return std::exchange(CurrentSink(), std::move(sink)); }

}  // namespace Log
