#pragma once

#include <optional>

#include "meta/stats/FStats.h"
#include "platform/core/DateTime.h"
#include "platform/scene/Component.h"

namespace Tolvex {

/// Keeps one statistics record, which reaches the device only through `Save`. Before `BeginPlay` it stores nothing
/// and answers 0, the empty text or the zero date.
class Stats : public Component {
public:
    void BeginPlay(std::string statsSaveKey);
    /// A new record when none is stored.
    static FStats Load(const std::string& saveKey);
    void Save() const;

    // The setters answer what is now stored: whole numbers are kept as floats, and times to the second.
    int Set_INT(std::string_view key, int value);
    float Set_FLOAT(std::string_view key, float value);
    std::string Set_STRING(std::string_view key, std::string value);
    DateTime Set_DT(std::string_view key, DateTime value);

    int Get_INT(std::string_view key) const;
    float Get_FLOAT(std::string_view key) const;
    std::string Get_STR(std::string_view key) const;
    DateTime Get_DT(std::string_view key) const;

    std::optional<FStats> MyStats;
    std::string MySaveKey;
};

}  // namespace Tolvex
