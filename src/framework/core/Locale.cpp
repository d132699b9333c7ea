/*
 * Loads one language table into a dictionary and answers key lookups from it. Start-up and a
 * language switch both go through `Load`, which reads the JSON resource and checks its language
 * code before it touches the dictionary. Start-up falls back to English and publishes the instance
 * even if that fails too, so lookups then give back their keys. A switch refreshes the texts under
 * the main canvas, then the timer units, and tells its listeners last.
 */
#include "framework/core/Locale.h"

#include "framework/core/LocaleData.h"
#include "framework/core/Persistence.h"
#include "framework/core/SaveLoadData.h"
#include "framework/core/TimerFormat.h"
#include "framework/ui/LocaleText.h"
#include "framework/ui/UIManager.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Canvas.h"

namespace Tolvex {
namespace {

using Constants::Lang;

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\r\n\f\v";
    // For text of nothing but white space the search gives `npos`, and adding 1 wraps it to 0, so
    // the text becomes empty and the second search is skipped.
    text = text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
    return text.empty() ? text : text.substr(text.find_first_not_of(kWhiteSpace));
}

std::optional<LocaleData> ReadTable(const std::string& code) {
    try {
        return SaveLoadData::LoadObjectFromJSONRes<LocaleData>("Locale_" + code);
    } catch (const JsonError& error) {
        Log::Warning("Locale_" + code + ": " + error.what());
        return std::nullopt;
    }
}

}  // namespace

std::string_view Locale::Get(std::string_view sid) const {
    const std::string_view key = Trimmed(sid);
    const auto entry = CurrentLocaleDictionary.find(key);
    // A missing key comes back trimmed, as a view into the caller's text. A found one is a view
    // into the dictionary, which the next rebuild invalidates.
    return entry == CurrentLocaleDictionary.end() ? key : entry->second;
}

void Locale::UpdateTexts(std::span<LocaleText* const> texts) const {
    for (LocaleText* text : texts) text->UpdateText(*this);
}

Routine Locale::StartUp() {
    if (!Persistence::IsHasSavedLang()) {
        // Saved before loading, so a fallback to English further down leaves this preference as it
        // is.
        Persistence::SetLang(Engine::Current().GetOutside().language == "ru" ? Lang::ru : Lang::en);
    }
    const Lang chosen = Persistence::Lang();

    co_await NextFrame();
    bool loaded = Load(chosen);
    if (!loaded && chosen != Lang::en) {
        Log::Error("Can't load locale " + EnumName(chosen) + ". Try to load English");
        co_await NextFrame();
        loaded = Load(Lang::en);
    }

    I = this;
    SetTimePostfixes();
    OnInitDone.Raise(loaded);
}

Routine Locale::SwitchTo(Lang language) {
    co_await NextFrame();
    if (!Load(language)) co_return;
    Persistence::SetLang(currentLanguage);

    const Canvas* canvas = UIManager::I().MainCanvas();
    if (!canvas) co_return;
    UpdateTexts(canvas->GetObject().GetAllInChildren<LocaleText>(Inactive::Include));
    SetTimePostfixes();
    OnLanguageChangedEvent.Raise();
}

bool Locale::Load(Lang language) {
    const std::string code = EnumName(language);
    const std::optional<LocaleData> table = ReadTable(code);
    const std::optional<Lang> tableLanguage = table ? EnumFromName<Lang>(table->LanguageCode) : std::nullopt;
    if (!tableLanguage) {
        Log::Error("[ERROR] Can't load Language Data with Lang = " + code);
        return false;
    }
    BuildDictionary(*table);
    // Taken from the code inside the table, not from the argument; `SwitchTo` then saves this
    // value.
    currentLanguage = *tableLanguage;
    return true;
}

void Locale::BuildDictionary(const LocaleData& table) {
    if (table.Data.empty()) return;
    CurrentLocaleDictionary.clear();
    for (const std::optional<LocaleEntry>& entry : table.Data) {
        // The first entry with a given SID wins; later duplicates are ignored.
        if (entry && !entry->SID.empty()) CurrentLocaleDictionary.try_emplace(entry->SID, entry->LString);
    }
}

void Locale::SetTimePostfixes() const {
    // Starts with one empty unit and adds one at each comma, so "d,h,m" gives three units and text
    // without a comma gives one.
    TimerFormat::Postfixes units(1);
    for (const char c : Get("SID_TIME_FORMAT")) {
        if (c == ',') {
            units.emplace_back();
        } else {
            units.back() += c;
        }
    }
    TimerFormat::SetTimePostfixes(std::move(units));
}

}  // namespace Tolvex
