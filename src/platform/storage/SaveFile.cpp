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

constexpr std::string_view kSpace = " \t\r\n";

/// A piece of a damaged text up to the line that closes it, as the game lays out a record; empty when it has none.
std::string_view UpToItsEnd(std::string_view piece) {
    constexpr std::string_view kEnd = "\n\t}";
    const std::size_t end = piece.find(kEnd);
    return end == piece.npos ? std::string_view() : piece.substr(0, end + kEnd.size());
}

/// A piece of a damaged text without the comma before the next record, or without the file's closing brace; empty
/// when it ends in neither, as one that was cut short does.
std::string_view WithoutWhatFollows(std::string_view piece, bool last) {
    piece = piece.substr(0, piece.find_last_not_of(kSpace) + 1);
    if (!piece.ends_with(last ? '}' : ',')) return {};
    piece.remove_suffix(1);
    return piece;
}

/// At every step one of the three names holds a whole save that is already on the disk.
void PutInPlace(std::string_view text) {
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
}

/// Answers whether `step` was done; when it fails, the new save is in place all the same.
bool Tidy(std::string_view failure, const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const std::system_error& error) {
        Log::Error(fmt::format("The new {} is in place, but {}: {}", kFileName, failure, error.what()));
        return false;
    }
}

void RemoveBackup() {
    FileSystem& files = FileSystem::Current();
    // The backup goes only once the new name is sure to last.
    if (!Tidy("its folder could not be flushed", [&] { files.FlushFolder(SavePath().parent_path()); })) return;
    Tidy(fmt::format("{}{} could not be removed", kFileName, kBackup), [&] { files.Remove(SavePath(kBackup)); });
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

std::optional<SaveFile::Records> SaveFile::ReadRecords(std::string_view text) {
    std::optional<Json> json = Json::TryParse(text);
    if (!json || !json->IsObject()) return std::nullopt;
    Json::Members& members = json->AllMembers();
    const std::vector<std::string_view> texts = Json::MemberTexts(text);
    // Were the two readings of the text ever to differ, the records would be laid out anew.
    const bool textsFound = texts.size() == members.size();
    Records read;
    read.reserve(members.size());
    for (std::size_t at = 0; at < members.size(); ++at) {
        auto& [key, tagged] = members[at];
        read.push_back(
            {std::move(key), std::move(tagged), textsFound ? std::optional<std::string>(texts[at]) : std::nullopt});
    }
    return read;
}

/// The records that are still whole in a damaged text. A record starts on a line that opens with a tab and a quote.
/// It ends on a line that is a tab and a brace, or, when the game carried it as it stood, before the next one or at
/// the end of the file.
SaveFile::Records SaveFile::Salvage(std::string_view text) {
    constexpr std::string_view kStart = "\n\t\"";
    Records whole;
    for (std::size_t start = text.find(kStart), next; start != text.npos; start = next) {
        next = text.find(kStart, start + 1);
        const std::string_view piece = text.substr(start, next - start);
        for (const std::string_view record : {UpToItsEnd(piece), WithoutWhatFollows(piece, next == text.npos)}) {
            std::optional<Records> read = record.empty() ? std::nullopt : ReadRecords(fmt::format("{{{}}}", record));
            if (!read || read->empty()) continue;
            whole.push_back(std::move(read->front()));
            break;
        }
    }
    return whole;
}

void SaveFile::Open() {
    original = FileSystem::Current().Read(SavePath());
    if (std::optional<Records> read = original ? ReadRecords(*original) : std::nullopt) {
        records = std::move(*read);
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
        std::optional<Records> read = text ? ReadRecords(*text) : std::nullopt;
        if (!read) continue;

        Log::Warning(fmt::format("{0} is recovered from {0}{1}", kFileName, suffix));
        records = std::move(*read);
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
    return std::ranges::find(records, key, &Record::key) != records.end();
}

SaveFile::Outcome SaveFile::LoadWith(std::string_view key, const std::function<void(const Json&)>& read) {
    const auto found = std::ranges::find(records, key, &Record::key);
    if (found == records.end()) return damaged ? Outcome::Damaged : Outcome::Missing;
    std::string reason;
    try {
        read(found->tagged);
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
    records.insert(records.begin(), {std::string(key), std::move(tagged), std::nullopt});
    return *this;
}

void SaveFile::Erase(std::string_view key) {
    std::erase_if(records, [&](const Record& record) { return record.key == key; });
}

std::string SaveFile::Text() const {
    std::string text = "{";
    for (const Record& record : records) {
        if (&record != records.data()) text += ',';
        text.append("\n\t").append(Json(record.key).PrettyText()).append(" : ");
        text += record.text ? *record.text : record.tagged.PrettyText(1);
    }
    return text + "\n}";
}

bool SaveFile::Commit() {
    if (!mayReplace) {
        Log::Error(fmt::format("{} was not written: the old one could not be put in safety", kFileName));
        return false;
    }
    try {
        PutInPlace(Text());
    } catch (const std::system_error& error) {
        Log::Error(fmt::format("{} was not written: {}", kFileName, error.what()));
        return false;
    }
    RemoveBackup();
    return true;
}
