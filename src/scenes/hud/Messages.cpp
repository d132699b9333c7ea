#include <algorithm>

#include "platform/core/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "progression/screens/SettingsPopup.h"
#include "progression/screens/SingletoneScreenMessage.h"
#include "scenes/Binding.h"
#include "scenes/kit/Kit.h"
#include "scenes/level/Level.h"
#include "world/level/GameMode.h"

namespace {

/// Keeps a message of the running game from lying across a panel: across the settings, across one that has frozen the
/// game, and the message with it, or across those at the end of the world.
class HiddenByPanels final : public Component {
public:
    explicit HiddenByPanels(Ref<SettingsPopup> settings) : settings(settings) {}

private:
    static bool OnTheField() {
        if (GameMode::Exist() && (GameMode::I().MergePanelOpened || GameMode::I().PortalEntered())) return false;
        return Time::Scale() > 0;
    }

    void OnCreate() override { SetEnabled(OnTheField()); }
    void OnLateUpdate() override { GetObject().Require<Graphic>().SetEnabled(OnTheField() && !settings->Opened); }

    Ref<SettingsPopup> settings;
};

const Vec2 kPlatePadding{44, 24};
/// An outline in the text's own colour, in font sizes.
constexpr float kBolder = 0.025f;

/// The highest line on which no other message of its layer stands. They all rise at one speed, so they never meet.
float FreeLine(const SceneObject& message) {
    constexpr float kFirstLine = 256, kPitch = 60;
    float y = kFirstLine;
    const auto inTheWay = [&](const auto& other) {
        return &*other != &message && std::abs(RectTransform::Of(*other).AnchoredPosition().y - y) < kPitch;
    };
    while (std::ranges::any_of(message.Parent()->Children(), inTheWay)) y -= kPitch / 4;
    return y;
}

/// The plate is nearly black, because a message may be pure red or the palest yellow.
void BuildMessage(SceneObject& message, Ref<SettingsPopup> settings) {
    kit::Place(message, kit::Center(0, FreeLine(message), 460, 40));
    message.Add<CanvasGroup>();
    RectTransform& plate = kit::Shape(message, "ui/plate", kit::Sized(0, 0)).GetRect();
    Label& text = kit::Title(message, "", kit::Fill(), 27);
    plate.GetObject().Add<HiddenByPanels>(settings);
    text.GetObject().Add<HiddenByPanels>(settings);
    message.Add<Binding>().Started.Subscribe(plate, [&plate, &text] {
        plate.SetSize(text.TextRect().Size() + kPlatePadding);
        text.SetOutline(text.GetColor(), kBolder);
    });
}

}  // namespace

void BuildMessages(SceneObject& canvas) {
    // Screens borrow the layer and hand it back elsewhere in the tree; its own order keeps it in front wherever it is.
    constexpr int kAboveEveryPanel = 10;
    SceneObject& layer = kit::Group(canvas, "Messages");
    Canvas::AddScreen(layer, kAboveEveryPanel);

    auto& messages = layer.Add<SingletoneScreenMessage>();
    messages.BeeRarityColors = {kit::kRarityColors.begin(), kit::kRarityColors.end()};
    const Ref<SettingsPopup> settings = canvas.GetInChildren<SettingsPopup>();
    messages.MessagePrefab = {"Message", [settings](SceneObject& message) { BuildMessage(message, settings); }};
}
