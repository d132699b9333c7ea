#pragma once

#include <optional>
#include <string>
#include <vector>

#include <boost/describe.hpp>

namespace Tolvex {

struct LocaleEntry {
    std::string SID;
    std::string LString;
};
BOOST_DESCRIBE_STRUCT(LocaleEntry, (), (SID, LString))

/// One language's table, as it stands in its file.
struct LocaleData {
    std::string LanguageCode;
    std::vector<std::optional<LocaleEntry>> Data;

    std::string GetFileName(bool json) const { return "Locale_" + LanguageCode + (json ? ".json" : ".bytes"); }
};
BOOST_DESCRIBE_STRUCT(LocaleData, (), (LanguageCode, Data))

}  // namespace Tolvex
