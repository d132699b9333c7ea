#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

/// The player's saved switches.
struct Options {
    static constexpr std::string_view kTypeName = "SingletoneSave+Options";

    Options() = default;
    Options(bool sfx, bool vibration, bool music, bool view360, bool fakeGdpr)
        : sfx(sfx), music(music), vibration(vibration), View360(view360), FakeGDPR(fakeGdpr) {}

    static Options Defaults() { return {true, true, true, false, false}; }

    bool sfx = false;
    bool music = false;
    bool vibration = false;
    /// The third-person camera rather than the top-down one.
    bool View360 = false;
    /// Carried along; nothing reads it.
    bool FakeGDPR = false;
};
BOOST_DESCRIBE_STRUCT(Options, (), (sfx, music, vibration, View360, FakeGDPR))
