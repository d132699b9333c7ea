#include <fstream>
#include <map>
#include <regex>
#include <set>

#include "framework/core/LocaleData.h"
#include "framework/core/SaveLoadData.h"
#include "platform/assets/Assets.h"
#include "progression/widgets/RarityName.h"
#include "support/EngineTest.h"

namespace {

namespace fs = std::filesystem;
using Strings = std::set<std::string>;

/// Holds the names that the code and the settings spell out against the files that ship, so that a slip on a screen
/// which no test opens is found too.
class ContentTest : public EngineTest {
protected:
    /// Every word in double quotes, in any file under that folder.
    static Strings QuotedWords(const fs::path& folder) {
        Strings words;
        for (const auto& file : fs::recursive_directory_iterator(folder)) {
            if (!file.is_regular_file()) continue;
            std::ifstream in(file.path());
            for (std::string piece; std::getline(in, piece, '"');) {
                if (!piece.empty() && piece.find_first_of(" \n") == piece.npos) words.insert(piece);
            }
        }
        return words;
    }

    static Strings WordsOfTheCode() { return QuotedWords(fs::canonical(Assets::PathOf("")).parent_path() / "src"); }

    static std::map<std::string, std::string> Table(const std::string& language) {
        std::map<std::string, std::string> texts;
        const auto table = Tolvex::SaveLoadData::LoadObjectFromJSONRes<Tolvex::LocaleData>("Locale_" + language);
        for (const auto& entry : table.value().Data) texts[entry->SID] = entry->LString;
        return texts;
    }
};

TEST_F(ContentTest, EachLanguageHoldsJustTheKeysThatTheCodeUses) {
    Strings used = WordsOfTheCode();
    std::erase_if(used, [key = std::regex("S[IY]D_\\w+")](auto& word) { return !std::regex_match(word, key); });
    // With no language loaded, a text is its key.
    for (int index = 0; index < kRarityCount; ++index) used.insert(RarityName(RarityAt(index)));

    for (const char* language : {"en", "ru"}) {
        Strings held;
        for (const auto& [key, text] : Table(language)) held.insert(key);
        EXPECT_THAT(held, testing::ContainerEq(used)) << language;
    }
}

TEST_F(ContentTest, TranslationsLeaveRoomForWhatTheCodeAdds) {
    const auto english = Table("en"), russian = Table("ru");
    for (const char* joined : {"SID_YOU_GOT", "SID_CUR_MULTIPLIER"}) {
        EXPECT_TRUE(english.at(joined).ends_with(' ') && russian.at(joined).ends_with(' ')) << joined;
    }
    for (const auto& [key, text] : english) {
        EXPECT_EQ(text.find("$n") == text.npos, russian.at(key).find("$n") == text.npos) << key;
    }
}

TEST_F(ContentTest, EveryAddressNamesASpriteOrAModel) {
    Strings files, folders;
    for (const fs::path& root : {Assets::PathOf("sprites"), Assets::PathOf("models")}) {
        for (const auto& file : fs::recursive_directory_iterator(root)) {
            (file.is_directory() ? folders : files).insert(file.path().lexically_relative(root).replace_extension());
        }
    }

    Strings words = WordsOfTheCode();
    words.merge(QuotedWords(Assets::PathOf("config")));
    int addresses = 0;
    for (const fs::path word : words) {
        if (!folders.contains(word.parent_path()) || word.extension() == ".h") continue;
        ++addresses;
        // One that the code completes with a number or a name has to be the beginning of some file's.
        const std::string address = fs::path(word).replace_extension();
        const std::string stem = address.substr(0, address.find('{'));
        const bool open = stem != address || stem.ends_with('_') || stem.ends_with('/');
        const auto next = files.lower_bound(stem);
        EXPECT_TRUE(next != files.end() && (open ? next->starts_with(stem) : *next == stem)) << word;
    }
    EXPECT_GT(addresses, 100);
}

}  // namespace
