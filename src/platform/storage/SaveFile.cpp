#include "platform/storage/SaveFile.h"

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/storage/FileSystem.h"

namespace {

using Path = FileSystem::Path;

constexpr std::string_view kFileName = "save.json";
constexpr std::string_view kTemporary = ".tmp";
constexpr std::string_view kBackup = ".tmp.bak";

Path SavePath(std::string_view suffix = "") { return FileSystem::DataPath(kFileName) += suffix; }

Path UnusedDamagedPath() {
    Path path = SavePath(".damaged");
    for (int number = 2; FileSystem::Current().Exists(path); ++number) {
        path = SavePath(fmt::format(".damaged.{}", number));
    }
    return path;
}

std::optional<Json> ParseRecords(const std::optional<std::string>& text) {
    std::optional<Json> json = text ? Json::TryParse(*text) : std::nullopt;
    if (json && !json->IsObject()) json.reset();
    return json;
}

/// The records that are still whole in a damaged text. Only a record starts and ends on a line with a single tab.
Json::Members Salvage(std::string_view text) {
    constexpr std::string_view kStart = "\n\t\"", kEnd = "\n\t}";
    Json::Members whole;
    for (std::size_t start = text.find(kStart), next; start != text.npos; start = next) {
        next = text.find(kStart, start + 1);
        const std::string_view piece = text.substr(start, next - start);
        const std::size_t end = piece.find(kEnd);
        if (end == piece.npos) continue;
        if (auto json = Json::TryParse(fmt::format("{{{}}}", piece.substr(0, end + kEnd.size())))) {
            whole.push_back(std::move(json->AllMembers().front()));
        }
    }
    return whole;
}

/// At every step one of the three names holds a whole save that is already on the disk.
void ReplaceSave(std::string_view text) {
    FileSystem& files = FileSystem::Current();
    const Path file = SavePath(), temporary = SavePath(kTemporary), backup = SavePath(kBackup);
    files.CreateFolder(file.parent_path());
    files.Write(temporary, text);
    files.Flush(temporary);
    const bool hadFile = files.Exists(file);
    if (hadFile) files.Rename(file, backup);
    try {
        files.Rename(temporary, file);
    } catch (const std::system_error&) {
        if (hadFile) files.Rename(backup, file);
        throw;
    }
    files.FlushFolder(file.parent_path());
    files.Remove(backup);
}

}  // namespace

SaveFile::SaveFile() {
    try {
        Open();
    } catch (const std::system_error& error) {
        Log::Error(fmt::format("{} cannot be opened: {}", kFileName, error.what()));
        damaged = true;
        mayReplace = false;
    }
}

void SaveFile::Open() {
    original = FileSystem::Current().Read(SavePath());
    if (std::optional<Json> json = ParseRecords(original)) {
        records = std::move(json->AllMembers());
        return;
    }
    if (RecoverFromBackup() || !original) return;

    Log::Error(fmt::format("{} is damaged", kFileName));
    damaged = true;
    records = Salvage(*original);
    SetAside();
}

bool SaveFile::RecoverFromBackup() {
    FileSystem& files = FileSystem::Current();
    for (const std::string_view suffix : {kTemporary, kBackup}) {
        std::optional<std::string> text = files.Read(SavePath(suffix));
        std::optional<Json> json = ParseRecords(text);
        if (!json) continue;

        Log::Warning(fmt::format("{0} is recovered from {0}{1}", kFileName, suffix));
        records = std::move(json->AllMembers());
        if (std::exchange(original, std::move(text))) files.Rename(SavePath(), UnusedDamagedPath());
        // It gets its proper name now, because the next save overwrites the other two.
        files.Flush(SavePath(suffix));
        files.Rename(SavePath(suffix), SavePath());
        files.FlushFolder(SavePath().parent_path());
        return true;
    }
    return false;
}

void SaveFile::SetAside() {
    if (records.empty() && original) {
        FileSystem::Current().Rename(SavePath(), UnusedDamagedPath());
        original.reset();
        return;
    }
    SetAsideCopy();
    Commit();
}

void SaveFile::SetAsideCopy() {
    if (!original) return;
    try {
        FileSystem::Current().Replace(UnusedDamagedPath(), *original);
        original.reset();
    } catch (const std::system_error& error) {
        Log::Error(fmt::format("{} was not set aside: {}", kFileName, error.what()));
        mayReplace = false;
    }
}

bool SaveFile::KeyExists(std::string_view key) const {
    return std::ranges::find(records, key, &Json::Member::first) != records.end();
}

SaveFile::Outcome SaveFile::LoadWith(std::string_view key, const std::function<void(const Json&)>& read) {
    const auto found = std::ranges::find(records, key, &Json::Member::first);
    if (found == records.end()) return damaged ? Outcome::Damaged : Outcome::Missing;
    std::string reason;
    try {
        read(found->second);
        return Outcome::Loaded;
    } catch (const JsonError& error) {
        reason = error.what();
    }

    Erase(key);
    bool recovered = false;
    Log::Guarded([&] {
        recovered = LoadFromBackup(key, read);
        SetAside();
    });
    const std::string message = fmt::format("{}: the record \"{}\" is damaged: {}", kFileName, key, reason);
    recovered ? Log::Warning(message + "; its backup serves") : Log::Error(message);
    return recovered ? Outcome::Loaded : Outcome::Damaged;
}

bool SaveFile::LoadFromBackup(std::string_view key, const std::function<void(const Json&)>& read) {
    for (const std::string_view suffix : {kTemporary, kBackup}) {
        if (auto json = ParseRecords(FileSystem::Current().Read(SavePath(suffix)))) backups.push_back(std::move(*json));
    }
    return std::ranges::any_of(backups, [&](const Json& backup) {
        try {
            read(backup.At(key));
            PutTagged(key, backup.At(key));
            return true;
        } catch (const JsonError&) {
            return false;
        }
    });
}

SaveFile& SaveFile::PutTagged(std::string_view key, Json tagged) {
    Erase(key);
    records.emplace(records.begin(), key, std::move(tagged));
    return *this;
}

void SaveFile::Erase(std::string_view key) {
    std::erase_if(records, [&](const Json::Member& record) { return record.first == key; });
}

bool SaveFile::Commit() {
    if (!mayReplace) {
        Log::Error(fmt::format("{} was not written: the old one could not be put in safety", kFileName));
        return false;
    }
    Json file = std::move(records);
    const std::string text = file.PrettyText();
    records = std::move(file.AllMembers());
    try {
        ReplaceSave(text);
        return true;
    } catch (const std::system_error& error) {
        Log::Error(fmt::format("{} was not written: {}", kFileName, error.what()));
        return false;
    }
}
