/*
 * Holds typed values in memory and writes them all back as one JSON file. The free functions
 * forward to the Store that Engine hands out, which loads the file when it is constructed. Setting
 * or deleting only changes the map and raises two flags; the write follows in the Present phase,
 * on a pause, on quitting or on a direct Save.
 */
#include "platform/storage/Preferences.h"

#include <map>
#include <variant>

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/storage/FileSystem.h"
#include "platform/storage/JsonForm.h"

namespace {

using Value = std::variant<int, float, std::string>;

constexpr std::string_view kFileName = "preferences.json";
/// An entry is an object with one member, named for its kind: JSON alone cannot tell the float 1 from the integer.
constexpr std::string_view kKindNames[] = {"int", "float", "string"};

Value ValueOf(const Json& entry) {
    if (const Json* integer = entry.Find(kKindNames[0])) return FromJson<int>(*integer);
    if (const Json* real = entry.Find(kKindNames[1])) return real->AsFloat();
    return entry.At(kKindNames[2]).AsString();
}

Json EntryOf(const Value& value) {
    Json entry;
    // The variant's index picks the name, so kKindNames must keep the order of the types in Value:
    // the float 1.5 has index 1 and becomes {"float": 1.5}.
    std::visit([&](const auto& held) { entry.Set(kKindNames[value.index()], held); }, value);
    return entry;
}

class Store final : public System {
public:
    Store() {
        try {
            // Without a file there is no text, and the store starts empty.
            if (const auto text = FileSystem::Current().Read(FileSystem::DataPath(kFileName))) Load(Json::Parse(*text));
        } catch (const std::runtime_error& error) {
            Log::Error(fmt::format("{} cannot be read: {}", kFileName, error.what()));
        }
    }

    template <class T>
    T Get(std::string_view key, T fallback) const {
        const auto found = values.find(key);
        // get_if answers null when the key holds another kind, so a stored float asked for as an
        // int gives the fallback.
        const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : fallback;
    }

    void Set(std::string_view key, Value value) {
        // Variants are equal only if their kinds match too, so the integer 1 set over the float 1
        // counts as a change.
        if (const auto found = values.find(key); found != values.end() && found->second == value) return;
        values.insert_or_assign(std::string(key), std::move(value));
        NoteChange();
    }

    bool Has(std::string_view key) const { return values.contains(key); }

    void Delete(std::string_view key) {
        if (values.erase(std::string(key))) NoteChange();
    }

    void DeleteAll() {
        // The check must come before the clearing, or there would never be a change to note.
        if (!values.empty()) NoteChange();
        values.clear();
    }

    void Save() {
        // Lowered even if the write below fails, while `unsaved` stays up: Run then does not try
        // again, but OnPause, OnQuit or a direct Save does.
        changedThisFrame = false;
        if (!unsaved) return;
        Json::Members entries;
        for (const auto& [key, value] : values) entries.emplace_back(key, EntryOf(value));
        try {
            FileSystem::Current().Replace(FileSystem::DataPath(kFileName), Json(std::move(entries)).PrettyText());
            unsaved = false;
        } catch (const std::system_error& error) {
            Log::Error(fmt::format("{} was not written: {}", kFileName, error.what()));
        }
    }

    // After a failed write the next try waits for a change, a pause or the quit: a full disk must not stall every
    // frame.
    void Run(Phase phase) override {
        // However many values change before this phase, they cost one write.
        if (phase == Phase::Present && changedThisFrame) Save();
    }
    void OnPause(bool) override { Save(); }
    void OnQuit() override { Save(); }

private:
    void Load(const Json& entries) {
        for (const auto& [key, entry] : entries.AllMembers()) {
            // Caught for each entry, so that one unreadable value does not cost the rest.
            try {
                // Of two readable entries with the same key the first stays, since emplace does
                // not overwrite.
                values.emplace(key, ValueOf(entry));
            } catch (const JsonError& error) {
                Log::Error(fmt::format("{}: {} cannot be read: {}", kFileName, key, error.what()));
            }
        }
    }

    void NoteChange() { unsaved = changedThisFrame = true; }

    // The transparent comparison lets find and contains take a string_view without building a
    // string.
    std::map<std::string, Value, std::less<>> values;
    bool unsaved = false;
    bool changedThisFrame = false;
};

Store& TheStore() { return Engine::Get<Store>(); }

}  // namespace

namespace Preferences {

int GetInt(std::string_view key, int fallback) { return TheStore().Get(key, fallback); }
float GetFloat(std::string_view key, float fallback) { return TheStore().Get(key, fallback); }
std::string GetString(std::string_view key, std::string_view fallback) {
    // The fallback becomes a std::string because it sets T, which must be one of the types in
    // Value.
    return TheStore().Get(key, std::string(fallback));
}

void SetInt(std::string_view key, int value) { TheStore().Set(key, value); }
void SetFloat(std::string_view key, float value) { TheStore().Set(key, value); }
void SetString(std::string_view key, std::string_view value) { TheStore().Set(key, std::string(value)); }

bool HasKey(std::string_view key) { return TheStore().Has(key); }
void DeleteKey(std::string_view key) { TheStore().Delete(key); }
void DeleteAll() { TheStore().DeleteAll(); }
void Save() { TheStore().Save(); }

}  // namespace Preferences
