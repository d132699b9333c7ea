/*
 * Checks how Locale picks a language, loads its table and translates keys, and how labels follow
 * it. Tests write their own tables with WriteTable, start the service with StartLocale and read
 * texts through the static GetText. The saved language lives in Persistence, apart from the
 * language in use, so the two are checked separately. Both may differ after a failed load.
 */
#include "framework/core/Locale.h"

#include <set>

#include "framework/core/LocaleData.h"
#include "framework/core/Persistence.h"
#include "framework/core/SaveLoadData.h"
#include "framework/core/TimerFormat.h"
#include "framework/ui/LocaleText.h"
#include "platform/ui/Label.h"
#include "support/PointerTest.h"

namespace {

using namespace Tolvex;
using Constants::Lang;
using testing::ElementsAre;

class LocaleTest : public PointerTest {
protected:
    Locale& StartLocale() {
        auto& locale = SceneObject::Create("Locale").Add<Locale>();
        // Subscribed before Init so that no result is missed. The three steps give the start-up
        // time to finish before a test looks at the outcome.
        locale.OnInitDone.Subscribe([this](bool value) { results.push_back(value); });
        locale.Init();
        Step(3);
        return locale;
    }

    void WriteTable(const std::string& code, std::vector<std::optional<LocaleEntry>> entries) {
        const LocaleData table{code, std::move(entries)};
        WriteAsset("locale/" + table.GetFileName(true), ToJsonText(table));
    }

    Label& AddLabel(std::string_view text, bool newlines = false) {
        SceneObject& object = AddRect();
        Label& label = object.Add<Label>(text);
        object.Add<LocaleText>().IsCheckForNewline = newlines;
        return label;
    }

    // Gathers the outcome of each start, also across restarts within one test.
    std::vector<bool> results;
};

TEST_F(LocaleTest, TheShippedTablesHoldTheSameKeysOnceEach) {
    std::vector<std::set<std::string>> keys;
    for (const char* name : {"Locale_en", "Locale_ru"}) {
        const LocaleData table = SaveLoadData::LoadObjectFromJSONRes<LocaleData>(name).value();
        keys.emplace_back();
        for (const auto& entry : table.Data) {
            // insert reports false for a key that is already there, which exposes duplicates. The
            // comparison at the end then fails for a key missing from either table.
            EXPECT_TRUE(keys.back().insert(entry->SID).second) << name << " repeats " << entry->SID;
            EXPECT_NE(entry->LString, "") << entry->SID;
        }
    }
    EXPECT_THAT(keys[0], testing::ContainerEq(keys[1]));
}

TEST_F(LocaleTest, TheSavedLanguageWinsOverTheSystems) {
    // With nothing saved, a Russian system gets Russian and a German one falls back to English. In
    // the last row the saved English beats the Russian system. The hour suffix shows that time
    // formats follow the language too.
    const std::tuple<const char*, std::optional<Lang>, Lang, const char*> cases[] = {
        {"ru", {}, Lang::ru, "1ч"}, {"de", {}, Lang::en, "1h"}, {"ru", Lang::en, Lang::en, "1h"}};
    for (const auto& [system, saved, expected, hour] : cases) {
        outside.language = system;
        // The path grows by one folder in each round, so a language saved in an earlier round is
        // not found again.
        outside.dataFolder /= "fresh";
        Restart();
        if (saved) Persistence::SetLang(*saved);
        // Before the service exists the key comes back untouched, with its leading space. Once it
        // runs, keys are trimmed.
        EXPECT_EQ(Locale::GetText(" SID_WORLD"), " SID_WORLD");
        EXPECT_EQ(StartLocale().CurrentLanguage(), expected);
        EXPECT_EQ(Persistence::Lang(), expected);
        EXPECT_EQ(TimerFormat::OneDigitTime(3600), hour);
    }
}

TEST_F(LocaleTest, LookupsAreTrimmedAndTheFirstEntryWins) {
    // The second "A" must not replace the first, and the null entry must not stop the load. The
    // time format here has three parts and is not used: one second still gives "1s".
    WriteTable("en", {{{"A", "first"}}, std::nullopt, {{"A", "second"}}, {{"", "x"}}, {{"SID_TIME_FORMAT", "a,b,c"}}});
    StartLocale();
    EXPECT_EQ(Locale::GetText(" A\n"), "first");
    EXPECT_EQ(Locale::GetText(" B "), "B");
    EXPECT_EQ(Locale::GetText(""), "");
    EXPECT_EQ(TimerFormat::OneDigitTime(1), "1s");
}

TEST_F(LocaleTest, AnUnusableTableFallsBackToEnglish) {
    WriteTable("en", {{{"A", "english"}}});
    // An empty file, broken JSON, and valid JSON with an unsuitable language code. The last one
    // parses, so the code has to be checked as well.
    for (const char* russian : {"", "{broken", R"({"LanguageCode":"NUM","Data":[{"SID":"A","LString":"?"}]})"}) {
        WriteAsset("locale/Locale_ru.json", russian);
        Restart();
        Persistence::SetLang(Lang::ru);
        EXPECT_EQ(StartLocale().CurrentLanguage(), Lang::en);
        EXPECT_EQ(Locale::GetText("A"), "english");
        // The fallback does not overwrite the saved choice, so Russian is tried again at the next
        // start.
        EXPECT_EQ(Persistence::Lang(), Lang::ru);
        EXPECT_THAT(TakeErrors(), ElementsAre("[ERROR] Can't load Language Data with Lang = ru",
                                              "Can't load locale ru. Try to load English"));
    }
    EXPECT_THAT(results, ElementsAre(true, true, true));
}

TEST_F(LocaleTest, StartUpFinishesWithoutAnyTable) {
    WriteAsset("nothing", "");
    StartLocale();
    // A failed start still reports once, with false, so whoever waits for OnInitDone is not left
    // waiting.
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_EQ(Locale::GetText(" A"), "A");
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
}

TEST_F(LocaleTest, LabelsAreTranslatedAndFollowAChangeOfLanguage) {
    // The doubled backslash puts the two characters \N into the table. A label turns them into a
    // line break only when IsCheckForNewline is set.
    WriteTable("en", {{{"A", "one\\Ntwo"}}, {{"B", "bee"}}});
    WriteTable("ru", {{{"A", "раз"}}, {{"B", "пчела"}}});
    const Label& early = AddLabel("A");
    Step();
    Locale& locale = StartLocale();
    canvas->SetTag("MainCanvas");
    const Label& broken = AddLabel("A", true);
    Label& plain = AddLabel("A");
    EXPECT_EQ(plain.Text(), "one\\Ntwo") << "The key is never drawn";
    // A new text is taken as a key in its turn and is translated by the next step.
    plain.SetText("B");
    Step();
    // This label was enabled before there was a Locale, and it still shows its key.
    EXPECT_EQ(early.Text(), "A");
    EXPECT_EQ(broken.Text(), "one\ntwo");
    EXPECT_EQ(plain.Text(), "bee");

    int changes = 0;
    locale.OnLanguageChangedEvent.Subscribe([&] { ++changes; });
    // An inactive label must be translated too, or it would show the old language when it is
    // switched on.
    plain.GetObject().SetActive(false);
    locale.ChangeLanguage(Lang::ru);
    Step(2);
    EXPECT_EQ(broken.Text(), "раз");
    EXPECT_EQ(plain.Text(), "пчела");
    EXPECT_EQ(Persistence::Lang(), Lang::ru);
    EXPECT_EQ(changes, 1);

    WriteTable("en", {});
    locale.ChangeLanguage(Lang::en);
    Step(2);
    EXPECT_EQ(Locale::GetText("A"), "раз") << "An empty table keeps the dictionary";
}

}  // namespace
