/*
 * Makes the kit's labels through one helper, which creates the object, sets how far the text may
 * shrink and attaches translation; the public functions choose colour, outline and wrapping.
 */
#include "scenes/kit/Labels.h"

#include "framework/ui/LocaleText.h"
#include "scenes/kit/Palette.h"

namespace kit {
namespace {

constexpr float kSmallestText = 14;
constexpr float kOutlineWidth = 0.12f;

Label& AddLabel(Node parent, std::string name, std::string_view text, const Spot& spot, float size, Color color) {
    SceneObject& object = Group(parent, std::move(name), spot);
    // Text of size 28 may shrink to 14, while text of size 10 stays at 10, as the floor must not
    // exceed the starting size.
    Label& label = object.Add<Label>(text, size, color).SetShrinkToFit(std::min(size, kSmallestText));
    // Tested only on the text given here: a label built with plain text gets no LocaleText if a
    // key is set later.
    if (text.starts_with("SID_")) object.Add<Tolvex::LocaleText>().IsCheckForNewline = true;
    return label;
}

}  // namespace

Label& Title(Node parent, std::string_view text, const Spot& spot, float size) {
    return AddLabel(parent, "Title", text, spot, size, kInk);
}

Label& Body(Node parent, std::string_view text, const Spot& spot, float size) {
    return AddLabel(parent, "Body", text, spot, size, kSoftInk);
}

Label& Outlined(Node parent, std::string_view text, const Spot& spot, float size) {
    return AddLabel(parent, "Outlined", text, spot, size, kWhite).SetOutline(kInk, kOutlineWidth);
}

Label& Amount(Node parent, std::string_view text, const Spot& spot, float size) {
    return AddLabel(parent, "Amount", text, spot, size, kInk).SetWrap(false);
}

}  // namespace kit
