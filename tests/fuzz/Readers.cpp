/*
 * Feeds arbitrary bytes to the parts of the game that read stored or received data, and checks
 * promises about what they do with them. A table pairs each reader with a function that makes
 * valid samples for it. Most functions first build a Device, an engine on an in-memory disk, then
 * place the bytes where the game would find them, read them, and often write and read them once
 * more. A broken promise is thrown as an exception, and rejecting bad input is a normal result.
 */
#include "fuzz/Readers.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "framework/core/Persistence.h"
#include "framework/core/SaveLoadData.h"
#include "framework/core/XOREncryption.h"
#include "meta/items/BigNum.h"
#include "meta/lootboxes/FLootBox.h"
#include "meta/online/ServerConnection.h"
#include "meta/stats/FStats.h"
#include "meta/tasks/FUserTasks.h"
#include "platform/core/Encoding.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/storage/FileSystem.h"
#include "platform/storage/Json.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/SaveFile.h"
#include "world/field/Board.h"
#include "world/records/GameplayStats.h"
#include "world/records/Options.h"
#include "world/state/SaveRepair.h"

namespace {

namespace Persistence = Tolvex::Persistence;
using Samples = std::vector<std::string>;

// The fuzzer's entry point catches nothing, so a broken promise ends the run and counts as a
// failure on that input.
void Expect(bool holds, const char* promise) {
    if (!holds) throw std::logic_error(promise);
}

class MemoryDisk final : public FileSystem {
public:
    bool Exists(const Path& path) override { return files.contains(path); }
    std::optional<std::string> Read(const Path& file) override {
        // Checking first matters, because files[file] would otherwise create an empty entry for a
        // missing file.
        return Exists(file) ? std::optional(files[file]) : std::nullopt;
    }
    // The folder is ignored: all files on the disk are returned.
    std::vector<Path> List(const Path&) override {
        std::vector<Path> paths;
        for (const auto& file : files) paths.emplace_back(file.first);
        return paths;
    }
    void CreateFolder(const Path&) override {}
    void Write(const Path& file, std::string_view bytes) override { files[file] = bytes; }
    void Flush(const Path&) override {}
    // The source must exist, since mapped() needs a node that holds an entry. The right side runs
    // first, so the entry is taken out before the target is created or overwritten.
    void Rename(const Path& from, const Path& to) override { files[to] = files.extract(from).mapped(); }
    void Remove(const Path& file) override { files.erase(file); }
    void FlushFolder(const Path&) override {}

private:
    std::map<std::string, std::string> files;
};

/// An engine that logs nothing, with its files in memory and a clock that stands still.
class Device {
public:
    // The sink is swapped before the engine starts, so its start-up is silent too; the former sink
    // is kept for the destructor.
    Device() : outerSink(Log::SetSink([](Log::Level, std::string_view) {})) { Restart(); }
    // A copy would put the outer sink back a second time.
    Device(const Device&) = delete;
    ~Device() { Log::SetSink(outerSink); }

    // emplace destroys the running engine before it builds the next, and both use the same disk.
    // Only what was written to files therefore survives.
    void Restart() {
        static const auto assets = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
        // This is 12:00 UTC on 15 June 2025. A fixed time lets an input give the same result on
        // each run.
        const auto noon = [] { return std::chrono::system_clock::from_time_t(1'749'988'800); };
        engine.emplace(Outside{.assetFolder = assets, .utcNow = noon, .files = disk});
    }

    // Declared before the engine, so it exists when the constructor calls Restart and outlives the
    // engine at the end.
    const std::shared_ptr<MemoryDisk> disk = std::make_shared<MemoryDisk>();

private:
    Log::Sink outerSink;
    std::optional<Engine> engine;
};

Samples SaveSamples() {
    // Some lists get an entry here, so that the sample also shows the shape of their elements.
    GameplayStats stats = GameplayStats::NewGame();
    stats.Bees = {BeeRareType::Rare};
    stats.BeesData = {MakeBeeData(BeeRareType::Epic)};
    stats.CrystalCellList.emplace_back(EggRare::NotSetted).CellPos = 6;
    Device device;
    SaveFile().Put("Option", Options::Defaults()).Put("Level", stats).Commit();
    const std::string withoutField = *device.disk->Read("save.json");

    // Written as tersely as it can be read, so that a whole board still makes a small input.
    std::string cells;
    const auto shape = Board::Shape();
    for (std::size_t row = 0; row < shape.size(); ++row) {
        for (int position : shape[row]) cells += fmt::format(R"({{"CellRow":{},"CellPos":{}}},)", row, position);
    }
    // Each cell ends in "},". For the last one these two characters give way to the remaining
    // fields and a closing brace, so one cell is complete and the others rely on defaults.
    cells.replace(cells.size() - 2, 2, R"(,"CurrentCellState":5,"EggRare":1,"health":9,"LoopSpawn":2})");
    std::string withField = withoutField;
    // The board goes in as the first element of the list, right after the bracket that follows its
    // name.
    withField.insert(withField.find('[', withField.find("CurrentCellsInfoList")) + 1, "[" + cells + "]");
    // Keys that another version may have written, laid out in its own way.
    std::string withOthers = withoutField;
    // Counts on the layout of the file: the new members go just ahead of its last two characters,
    // inside the outer object. The string holding a quote and a bracket must not be taken for
    // structure.
    withOthers.insert(withOthers.size() - 2,
                      ",\n\t\"Other\" : {\"a\" : [1.50, \"x\\\"]\"]},\n\t\"Spread\" :\n  [ NaN ]");
    return {withoutField, withField, withOthers};
}

/// The keys of a readable file that the game does not write, in order, each as a whole member.
std::optional<std::vector<std::string>> OtherKeys(std::string_view text) {
    const std::optional<Json> json = Json::TryParse(text);
    // Empty optional and empty list differ: the first means that the text is no JSON object, so
    // nothing can be asked of its keys.
    if (!json || !json->IsObject()) return std::nullopt;
    std::vector<std::string> others;
    for (const auto& [key, value] : json->AllMembers()) {
        if (key != "Level" && key != "Option") others.push_back(Json(Json::Members{{key, value}}).Text());
    }
    return others;
}

// Runs a whole cycle on one disk: load, repair, save, load again. The repair comes before the
// save, so the second load must need no repair and match the first field by field.
void ReadSave(std::string_view bytes) {
    Device device;
    device.disk->Write("save.json", bytes);
    Options options;
    GameplayStats stats;
    SaveFile file;
    file.Load("Option", options);
    if (file.Load("Level", stats) == SaveFile::Outcome::Damaged) {
        Expect(device.disk->Read("save.json.damaged") == bytes, "A damaged save is set aside");
    }
    RepairProgress(stats);
    Expect(SaveFile().Put("Option", options).Put("Level", stats).Commit(), "The next save gets through");
    const auto others = OtherKeys(bytes);
    // Compared only if the input was readable, as a damaged file has no keys to keep.
    Expect(!others || OtherKeys(*device.disk->Read("save.json")) == others,
           "Keys that the game does not write are kept");

    GameplayStats again;
    Expect(SaveFile().Load("Level", again) == SaveFile::Outcome::Loaded, "What was saved can be loaded");
    Expect(RepairProgress(again).empty(), "One repair is enough");
    // Comparing the JSON texts covers every field that is saved, without an equality operator for
    // the statistics.
    Expect(ToJsonText(again) == ToJsonText(stats), "What was saved comes back unchanged");
}

/// Sets the install's key, which would otherwise be random.
std::string FixedKey() {
    // Has to come before the key is asked for. Each caller makes its Device first, as the value
    // goes into that engine's preferences.
    Preferences::SetString(Tolvex::Constants::UserPrefKeys::UserEKey, "0123456789abcdef");
    return Persistence::CryptoKey();
}

Samples PreferenceSamples() {
    Device device;
    FixedKey();
    Preferences::SetFloat("Volume", 0.5f);
    Persistence::SetLang(Tolvex::Constants::Lang{1});
    Persistence::AddVisitedTime(DateTime::Now());
    Persistence::SaveEncrypted("Count", 7);
    // The file is read from the disk next, so the values have to be written out first.
    Preferences::Save();
    const std::string plain = *device.disk->Read("preferences.json");
    // Long ago, so that the next visit is counted.
    Persistence::SaveTimeToPersist(Tolvex::Constants::UserPrefKeys::LastActiveTime, DateTime(2020, 1, 1), false);
    Preferences::Save();
    return {plain, *device.disk->Read("preferences.json")};
}

void ReadPreferences(std::string_view bytes) {
    Device device;
    device.disk->Write("preferences.json", bytes);
    const float volume = Preferences::GetFloat("Volume");
    const int count = Persistence::GetEncrypted("Count", 0);
    Persistence::AddVisitedTime(DateTime(2025, 6, 15));
    const int hour = Persistence::GetMostVisitedTime();
    Expect(hour >= 0 && hour < 24, "The most visited time is an hour of the day");

    // Flipping the lowest bit always gives a different number and cannot overflow, as adding 1 to
    // the largest int would.
    Persistence::SaveEncrypted("Count", count ^ 1);
    Preferences::Save();
    // Forces the checks below to read from the file instead of from memory.
    device.Restart();
    Expect(Preferences::GetFloat("Volume") == volume, "What was read is kept");
    // The old count is the default here, so a lost value cannot pass for the changed one.
    Expect(Persistence::GetEncrypted("Count", count) == (count ^ 1), "What was changed is kept");
}

/// Every kind of value that the framework stores.
struct Stored {
    Tolvex::FLootBoxStore boxes;
    Tolvex::FStats stats;
    Tolvex::FUserTasks tasks;
    Tolvex::BigNum big;
    std::map<int, std::optional<double>> byNumber;
    Color colour;
    Vec3 place;
};
BOOST_DESCRIBE_STRUCT(Stored, (), (boxes, stats, tasks, big, byNumber, colour, place))

Stored StoredSample() {
    // A negative key and an empty value, beside an ordinary pair, cover the less common forms of
    // the map.
    Stored stored{.byNumber = {{1, 0.25}, {-2, std::nullopt}}};
    // An empty slot next to a filled one has to survive storage as well.
    stored.boxes.Slots = {nullptr, std::make_shared<Tolvex::FLootBox>()};
    stored.stats.SetFloatStat("Jumps", 3);
    stored.stats.SetStringStat("Name", "Пчела");
    stored.tasks.Data = {std::make_shared<Tolvex::FTask>()};
    // The half second gives the stored time a fraction.
    stored.tasks.Created = DateTime::FromUnixSeconds(1'750'000'000).AddSeconds(0.5);
    return stored;
}

Samples EncryptedSamples() {
    Device device;
    const std::string plain = ToJsonText(StoredSample());
    // One sample for each of the two ways in which ReadEncrypted uses its input.
    return {plain, XOREncryption::Encrypt(plain, FixedKey())};
}

// The bytes serve as the stored text, and also as what it unscrambles to, which random changes would hardly reach.
void ReadEncrypted(std::string_view bytes) {
    Device device;
    for (const std::string& scrambled : {std::string(bytes), XOREncryption::Encrypt(bytes, FixedKey())}) {
        Preferences::SetString("Value_cr", scrambled);
        const auto value = Persistence::GetEncrypted<std::optional<Stored>>("Value");
        // Unreadable input gives an empty value, which is allowed and leaves nothing more to
        // check.
        if (!value) continue;
        Persistence::SaveEncrypted("Value", value);
        Expect(Persistence::GetEncrypted<std::optional<Stored>>("Value").has_value(), "What was read can be stored");
    }
}

Samples ObjectSamples() { return {Tolvex::SaveLoadData::ToByteArray(StoredSample())}; }

void ReadObject(std::string_view bytes) {
    using namespace Tolvex::SaveLoadData;
    const std::optional<Stored> value = FromByteArray<Stored>(std::string(bytes));
    // Only readability is asked for after the round trip, not equality.
    Expect(!value || FromByteArray<Stored>(ToByteArray(*value)), "What was read can be stored");
}

struct TokenTaker : Tolvex::ServerConnection {
    void Take(const std::string& token) {
        const std::string before = Token;
        try {
            SaveToken(token);
            // Expect throws std::logic_error, the base of std::invalid_argument, so the handler
            // below does not swallow a broken promise.
            Expect(Token == token && TokenEndTime.Year() <= 9999, "A token that is taken has a time to end");
        } catch (const std::invalid_argument&) {
            // Compared with the copy made before the call, so a refusal halfway through may not
            // leave a new token behind.
            Expect(Token == before, "A token that is refused changes nothing");
        }
    }
};

constexpr std::string_view kClaims = R"({"sub":"player","exp":1750000000})";

// Builds a token of three parts joined by dots, in which only the middle one varies. That part
// uses the URL form of Base64 without padding: "a+b/c=" becomes "a-b_c".
std::string TokenWith(std::string_view claims) {
    std::string payload = Base64::Encode(claims);
    std::erase(payload, '=');
    std::ranges::replace(payload, '+', '-');
    std::ranges::replace(payload, '/', '_');
    return "e30." + payload + ".c2lnbmVk";
}

Samples TokenSamples() { return {TokenWith(kClaims), std::string(kClaims)}; }

// As with encrypted values: the bytes as a whole token, and as the claims within one.
void ReadToken(std::string_view bytes) {
    Device device;
    // The same taker gets both tokens, so the second may meet one that was already accepted.
    TokenTaker taker;
    taker.Take(std::string(bytes));
    taker.Take(TokenWith(bytes));
}

// The fuzzer finds a reader by comparing these names with the corpus folder's, so renaming one
// means renaming its folder too.
constexpr Reader kReaders[] = {
    {"save", SaveSamples, ReadSave},
    {"preferences", PreferenceSamples, ReadPreferences},
    {"encrypted", EncryptedSamples, ReadEncrypted},
    {"object", ObjectSamples, ReadObject},
    {"token", TokenSamples, ReadToken},
};

}  // namespace

// The span points at a table that lives as long as the program, so callers may keep pointers into
// it, as the fuzzer does.
std::span<const Reader> AllReaders() { return kReaders; }
