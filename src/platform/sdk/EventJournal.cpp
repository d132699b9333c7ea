/*
 * Appends analytics events to a file as lines of JSON and keeps that file within a size limit.
 * Append builds the line; Write makes the folder or moves a full file aside, then opens, writes
 * and flushes for that one line.
 */
#include "platform/sdk/EventJournal.h"

#include <fstream>

#include <fmt/format.h>

#include "platform/core/DateTime.h"
#include "platform/core/Log.h"
#include "platform/storage/FileSystem.h"
#include "platform/storage/Json.h"

EventJournal::EventJournal(std::string_view name)
    : file(FileSystem::DataPath(fmt::format("analytics/{}.jsonl", name))) {}

void EventJournal::Append(std::string_view event, const EventParameters& parameters) {
    Json::Members members;
    for (const auto& [name, value] : parameters) {
        members.emplace_back(name, std::visit([](const auto& held) { return Json(held); }, value));
    }
    Json line;
    line.Set("time", DateTime::UtcNow().IsoText());
    line.Set("event", std::string(event));
    line.Set("parameters", std::move(members));

    // The flag is touched only after a failed write, so the first failure warns and later ones
    // stay silent.
    if (!Write(line.Text() + '\n') && !std::exchange(hasWarned, true)) {
        Log::Warning(fmt::format("Analytics events cannot be written to {}", file.string()));
    }
}

bool EventJournal::Write(std::string_view line) const {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) {
        // No size usually means no file yet. This call sets the error anew, so afterwards it tells
        // only whether the folder is there.
        std::filesystem::create_directories(file.parent_path(), error);
    } else if (size + line.size() > kMostBytes) {
        // The limit is 262144 bytes: at 262100, a line of 100 moves the file aside first, and the
        // stream below starts a new one.
        std::filesystem::rename(file, std::filesystem::path(file).replace_extension(".old.jsonl"), error);
    }
    if (error) return false;
    std::ofstream stream(file, std::ios::binary | std::ios::app);
    return static_cast<bool>(stream << line << std::flush);
}
