#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/TypeTag.h"

/// The save library: whole records by key in save.json, each under a type tag (see `TypeTag::NameOf`). An instance
/// serves one load or one save and keeps nothing in between:
///
///     SaveFile().Put("Option", options).Put("Level", stats).Commit();
///
/// No fault throws. What cannot be read is logged and kept as save.json.damaged (then .damaged.2 and so on).
class SaveFile {
public:
    enum class Outcome {
        Loaded,
        Missing,  ///< Never saved.
        Damaged,  ///< It cannot be read, or the file that would hold it cannot.
    };

    /// Reads the file, and finishes a replacement that a crash cut short.
    SaveFile();

    /// Whether the file holds that key, readable or not.
    bool KeyExists(std::string_view key) const;

    /// Changes `record` only when the answer is `Loaded`; fields that the file lacks get their fresh value.
    template <class T>
    Outcome Load(std::string_view key, T& record) {
        return LoadWith(key, [&](const Json& tagged) { record = TypeTag::Read<T>(tagged); });
    }

    /// Makes `key` the file's first; the others keep their order, and their text as it stood. Nothing reaches the disk
    /// before `Commit`.
    template <class T>
    SaveFile& Put(std::string_view key, const T& record) {
        return PutTagged(key, TypeTag::Write(record));
    }

    /// Replaces the file in one step. A failure is logged. One before the new file is in place answers false and leaves
    /// the old file whole; once the new file is in place the answer is true, even when its folder cannot be flushed or
    /// the backup cannot be removed.
    bool Commit();

    /// Keeps a copy of the file as it was read, for a caller who finds that part of it makes no sense. Only the
    /// first call counts.
    void SetAsideCopy();
    /// False while something lies on the disk that could be neither read nor put in safety.
    bool MayReplace() const { return mayReplace; }

private:
    /// A key and its record. One that was read keeps its text as it stood in the file, and is written back as that.
    struct Record {
        std::string key;
        Json tagged;
        std::optional<std::string> text;
    };
    using Records = std::vector<Record>;

    /// None when `text` is no object.
    static std::optional<Records> ReadRecords(std::string_view text);
    static Records Salvage(std::string_view text);
    void Open();
    bool RecoverFromBackup();
    void SetAside();
    Outcome LoadWith(std::string_view key, const std::function<void(const Json&)>& read);
    bool LoadFromBackup(std::string_view key, const std::function<void(const Json&)>& read);
    SaveFile& PutTagged(std::string_view key, Json tagged);
    void Erase(std::string_view key);
    /// The file's text: the records in order, each put since in the game's layout.
    std::string Text() const;

    Records records;
    /// Read when a record proves damaged, and kept for the next one: mending the file removes them from the disk.
    std::vector<Json> backups;
    /// The file's text, until a copy has been set aside.
    std::optional<std::string> original;
    bool damaged = false;
    bool mayReplace = true;
};
