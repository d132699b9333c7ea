#include "platform/core/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "progression/screens/SingletoneScreenMessage.h"
#include "scenes/kit/Kit.h"
#include "scenes/level/Level.h"

namespace {

/// A message of the running game stands still while a panel freezes it, and would lie across that panel all the while.
class HiddenWhileFrozen final : public Component {
    void OnCreate() override { SetEnabled(Time::Scale() > 0); }
    void OnLateUpdate() override { GetObject().Require<Label>().SetEnabled(Time::Scale() > 0); }
};

}  // namespace

void BuildMessages(SceneObject& canvas) {
    // Screens borrow the layer and hand it back elsewhere in the tree; its own order keeps it in front wherever it is.
    constexpr int kAboveEveryPanel = 10;
    SceneObject& layer = kit::Group(canvas, "Messages");
    Canvas::AddScreen(layer, kAboveEveryPanel);

    auto& messages = layer.Add<SingletoneScreenMessage>();
    messages.BeeRarityColors = {kit::kRarityColors.begin(), kit::kRarityColors.end()};
    messages.MessagePrefab = {"Message", [](SceneObject& message) {
                                  kit::Place(message, kit::Center(0, 265, 480, 96));
                                  message.Add<CanvasGroup>();
                                  kit::Outlined(message, "", kit::Fill(), 32).GetObject().Add<HiddenWhileFrozen>();
                              }};
}
