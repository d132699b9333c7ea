#pragma once

#include <boost/describe/class.hpp>

#include "meta/Lookup.h"

namespace Tolvex {

/// Named numbers and texts. An empty or unknown key reads as 0 or the empty text; an empty one stores nothing.
struct FStats {
    /// A new player's record, which notes when it was made.
    static FStats New();

    // The setters answer what is now stored.
    float SetFloatStat(std::string_view key, float value);
    std::string SetStringStat(std::string_view key, std::string value);
    float DeltaStat(std::string_view key, float delta) { return SetFloatStat(key, GetFloat(key) + delta); }

    float GetFloat(std::string_view key) const;
    std::string GetString(std::string_view key) const;

    ByName<float> FloatData;
    ByName<std::string> StringData;
};
BOOST_DESCRIBE_STRUCT(FStats, (), (FloatData, StringData))

}  // namespace Tolvex
