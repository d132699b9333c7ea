/*
 * Swaps a label's key for its translation and remembers both. `Translate` runs at creation and on
 * the first frame, unless `SetText` has supplied a text before; `UpdateText` shows the stored key
 * in the given language.
 */
#include "framework/ui/LocaleText.h"

#include "framework/core/Locale.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"

namespace Tolvex {

void LocaleText::UpdateText(const Locale& locale) { Display(locale.Get(sid)); }

void LocaleText::SetText(std::string_view newText, std::string newSid) {
    IsInitialised = true;
    sid = std::move(newSid);
    label = GetObject().Get<Label>();
    Display(newText);
}

void LocaleText::Translate() {
    if (IsInitialised || !Locale::I) return;
    label = GetObject().Get<Label>();
    if (!label) return;
    // A text equal to `displayed` is this component's own translation, so the key is kept.
    // Anything else is taken as a new key.
    if (label->Text() != displayed) sid = label->Text();
    UpdateText(*Locale::I);
}

void LocaleText::Display(std::string_view text) {
    if (!label) return;
    displayed = text;
    if (IsCheckForNewline) {
        for (std::size_t at; (at = displayed.find("\\N")) != displayed.npos;) displayed.replace(at, 2, "\n");
    }
    label->SetText(displayed);
}

}  // namespace Tolvex
