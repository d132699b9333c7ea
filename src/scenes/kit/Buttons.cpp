/*
 * Builds the buttons on one blank: a pressable rect, a face sprite within it, and a Content group
 * that takes the icons and labels. MakePressable adds the squash, the click sound and the action,
 * and also serves objects that bring their own look. Captions and prices are found again by object
 * name, so CaptionOf and PriceOf depend on the names given while building.
 */
#include "scenes/kit/Buttons.h"

#include <stdexcept>

#include "framework/ui/ButtonAnimation.h"
#include "platform/ui/Layout.h"
#include "scenes/kit/Labels.h"
#include "scenes/kit/Palette.h"
#include "scenes/kit/Pictures.h"
#include "world/audio/SoundManager.h"

namespace kit {
namespace {

constexpr float kSmallestTouch = 60;
/// The lip and shadow at the foot of a button's sprite, which its content stays above.
constexpr float kLip = 11;
constexpr float kPressedScale = 0.92f;
constexpr float kPressSeconds = 0.08f;
constexpr float kTallButton = 80;
constexpr float kCaptionSize = 24, kTallCaptionSize = 29;
constexpr float kCurrencySize = 32;
constexpr const char* kCaptionName = "Caption";
constexpr const char* kPriceName = "Price";

/// By `Tone`.
constexpr std::string_view kFaces[] = {"ui/button_honey", "ui/button_cream", "ui/button_green",
                                       "ui/button_blue",  "ui/button_red",   "ui/button_purple"};

struct Blank {
    Button& button;
    /// The flat top of the face.
    SceneObject& content;
};

Blank BlankButton(Node parent, std::string name, const Spot& spot, Tone tone, Action action) {
    RectTransform& rect = RectTransform::Of(Group(parent, std::move(name), spot));
    const bool fixedSize = spot.anchorMin == spot.anchorMax;
    // A spot of 40 by 50 lacks 20 and 10, so the rect grows by 10 and 5 on each side to 60 by 60,
    // and the face is inset by as much to stay 40 by 50. The max keeps larger spots as they are. A
    // spot with differing anchors takes its size from the parent and is not widened.
    const Vec2 margin = fixedSize ? glm::max(Vec2(kSmallestTouch) - rect.Size(), Vec2(0)) / 2.0f : Vec2(0);
    rect.SetOffsets(spot.offsetMin - margin, spot.offsetMax + margin);

    // The tone is a bare index into kFaces, so a new Tone needs its sprite at the same position
    // there, or this reads past the end.
    Image& face = Shape(rect, kFaces[static_cast<int>(tone)], Fill(margin.x, margin.y, margin.x, margin.y));
    Button& button = MakePressable(rect, std::move(action));
    button.SetImage(face);
    button.SetDisabledSprite("ui/button_grey");
    return {button, Group(face, "Content", Fill(9, kLip + 1, 9, 5))};
}

Label& AddText(Node parent, const char* name, std::string_view text, const Spot& spot, Tone tone) {
    // Ink reads on the two light faces; the others get white text with an outline.
    const bool lightFace = tone == Tone::Honey || tone == Tone::Cream;
    Label& label = (lightFace ? Title : Outlined)(parent, text, spot, kCaptionSize);
    // Title and Outlined name their objects after themselves, so without this LabelNamed would not
    // find the label.
    label.GetObject().SetName(name);
    return label;
}

/// The part of the parent between two fractions of its width and of its height.
Spot Share(Vec2 from, Vec2 to) { return {from, to, {0, 0}, {0, 0}}; }

void AddPrice(SceneObject& box, std::string_view currencyIcon) {
    Icon(box, currencyIcon, Left(0, 0, kCurrencySize, kCurrencySize));
    AddText(box, kPriceName, "0", Fill(kCurrencySize, 0, 2, 0), Tone::Green).SetWrap(false);
}

// The label lies under Content, or deeper in Cost, so the search has to reach below the button's
// direct children.
Label& LabelNamed(Node button, const char* name) {
    SceneObject* object = button->FindChild(name);
    if (!object) throw std::logic_error("The button " + button->Name() + " has no " + name);
    return object->Require<Label>();
}

}  // namespace

Button& PlainButton(Node parent, std::string name, const Spot& spot, std::string_view text, Action action, Tone tone) {
    auto [button, content] = BlankButton(parent, std::move(name), spot, tone, std::move(action));
    Label& caption = AddText(content, kCaptionName, text, Fill(3, 0, 3, 0), tone);
    // The touch margin can't tip this test, since it never raises a side above 60.
    if (RectTransform::Of(button.GetObject()).Size().y >= kTallButton) caption.SetFontSize(kTallCaptionSize);
    return button;
}

Button& IconButton(Node parent, std::string name, const Spot& spot, std::string_view icon, Action action, Tone tone) {
    auto [button, content] = BlankButton(parent, std::move(name), spot, tone, std::move(action));
    Icon(content, icon, Fill(2));
    return button;
}

Button& BuyButton(Node parent, std::string name, const Spot& spot, std::string_view currencyIcon, Action action,
                  std::string_view text) {
    auto [button, content] = BlankButton(parent, std::move(name), spot, Tone::Green, std::move(action));
    if (text.empty()) {
        AddPrice(content, currencyIcon);
    } else if (RectTransform::Of(button.GetObject()).Size().y < kTallButton) {
        // On a button 140 wide, the content is 122: about 65 for the text and 54 for the price, of
        // which the icon takes 32.
        AddText(content, kCaptionName, text, Share({0.01f, 0}, {0.54f, 1}), Tone::Green);
        AddPrice(Group(content, "Cost", Share({0.56f, 0}, {1, 1})), currencyIcon);
    } else {
        AddText(content, kCaptionName, text, Share({0, 0.5f}, {1, 0.95f}), Tone::Green).SetWrap(false);
        SceneObject& cost = Row(content, "Cost", Share({0, 0}, {1, 0.52f}), 4);
        AddPrice(cost, currencyIcon);
        // A row keeps its children at their own size, and the stretched spot from AddPrice gives
        // none. So the price starts 0 wide and the fitter widens it to its digits, which keeps
        // icon and number centred together. PriceOf throws unless AddPrice has run first.
        Place(PriceOf(button), Sized(0, kCurrencySize)).GetObject().Add<ContentSizeFitter>(Fit::Width);
    }
    return button;
}

Button& AdButton(Node parent, std::string name, const Spot& spot, Action action, std::string_view text) {
    constexpr float kMarkSize = 42;
    auto [button, content] = BlankButton(parent, std::move(name), spot, Tone::Blue, std::move(action));
    const Vec2 size = RectTransform::Of(button.GetObject()).Size();
    if (text.empty()) {
        Icon(content, "icons/play", Sized(kMarkSize, kMarkSize));
    } else if (size.x < 2 * size.y) {
        Icon(content, "icons/play", Share({0, 0.42f}, {1, 1}));
        AddText(content, kCaptionName, text, Share({0, 0}, {1, 0.48f}), Tone::Blue).SetWrap(false);
    } else {
        Icon(content, "icons/play", Left(6, 0, kMarkSize, kMarkSize));
        // The mark ends at 48 and the text starts at 52.
        AddText(content, kCaptionName, text, Fill(kMarkSize + 10, 0, 4, 0), Tone::Blue);
    }
    return button;
}

Button& CloseButton(Node parent, std::string name, Action action, const Spot& spot) {
    return IconButton(parent, std::move(name), spot, "icons/close", std::move(action), Tone::Red);
}

Button& MakePressable(Node node, Action action) {
    Button& button = node->Add<Button>();
    auto& squash = node->Add<Tolvex::ButtonAnimation>();
    squash.pressScalePerc = kPressedScale;
    squash.pressDurationSec = kPressSeconds;
    // The check lets buttons work where there is no sound manager.
    button.OnClick.Subscribe([] {
        if (SoundManager::Exist()) SoundManager::I().ClickSound();
    });
    // An empty action must not be subscribed, because calling an empty std::function throws.
    if (action) button.OnClick.Subscribe(std::move(action));
    return button;
}

Label& CaptionOf(Node button) { return LabelNamed(button, kCaptionName); }

Label& PriceOf(Node button) { return LabelNamed(button, kPriceName); }

}  // namespace kit
