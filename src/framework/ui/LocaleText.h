#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Component.h"

class Label;

namespace Tolvex {

class Locale;

/// Translates the label on its object, whose text is a key, on its first frame. A label whose first frame comes before
/// the language is loaded keeps its text.
class LocaleText final : public Component {
public:
    /// Turns every backslash followed by N into a line break.
    bool IsCheckForNewline = false;

    const std::string& Sid() const { return sid; }
    void UpdateText(const Locale& locale);
    /// Shows a text that is translated already, and follows `newSid` at the next change of language.
    void SetText(std::string_view newText, std::string newSid);

private:
    // Also at creation, because an object is drawn once before its first frame and the key must not flash up.
    void OnCreate() override { Translate(); }
    void OnStart() override { Translate(); }
    void Translate();
    void Display(std::string_view text);

    Ref<Label> label;
    std::string sid;
    std::string displayed;
    bool IsInitialised = false;
};

}  // namespace Tolvex
