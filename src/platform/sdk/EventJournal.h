#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "platform/sdk/Analytics.h"

/// A file under analytics/ in the data folder, with one JSON line for each event. When it is full it takes the place
/// of its one predecessor, "<name>.old.jsonl". What cannot be written is lost, with a warning the first time.
class EventJournal {
public:
    static constexpr std::uintmax_t kMostBytes = std::uintmax_t{256} * 1024;

    explicit EventJournal(std::string_view name);

    void Append(std::string_view event, const EventParameters& parameters);

private:
    bool Write(std::string_view line) const;

    std::filesystem::path file;
    bool hasWarned = false;
};
