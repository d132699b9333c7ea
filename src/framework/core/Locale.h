#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "framework/core/Constants.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Tolvex {

class LocaleText;
struct LocaleData;

/// Chooses the language at boot, loads its table and answers lookups by key. It stands on an object that is kept
/// across scenes, so one table serves the whole run.
class Locale final : public Component {
public:
    /// Absent until the start-up has finished.
    static inline Ref<Locale> I;
    static Locale* Get() { return I.Get(); }

    /// The key itself before the start-up has finished, and for a key that the table lacks.
    static std::string GetText(std::string_view sid) { return std::string(ViewText(sid)); }
    /// The same without a copy, for what is asked every frame: a view into the table or into `sid`.
    static std::string_view ViewText(std::string_view sid) { return I ? I->Get(sid) : sid; }

    /// Raised once, a frame or two after `Init`, with whether a table was loaded.
    Event<bool> OnInitDone;
    Event<> OnLanguageChangedEvent;

    void Init() { Run(StartUp()); }
    /// White space around `sid` is ignored.
    std::string_view Get(std::string_view sid) const;

    Constants::Lang CurrentLanguage() const { return currentLanguage; }
    /// Takes a frame. Nothing changes when the language has no table.
    void ChangeLanguage(Constants::Lang newLanguage) { Run(SwitchTo(newLanguage)); }
    void UpdateTexts(std::span<LocaleText* const> texts) const;

private:
    Routine StartUp();
    Routine SwitchTo(Constants::Lang language);
    /// Takes over the table of that language; false when it is missing or malformed.
    bool Load(Constants::Lang language);
    void BuildDictionary(const LocaleData& table);
    void SetTimePostfixes() const;

    std::map<std::string, std::string, std::less<>> CurrentLocaleDictionary;
    Constants::Lang currentLanguage = Constants::Lang::en;
};

}  // namespace Tolvex
