#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "progression/screens/SingletoneScreenMessage.h"
#include "scenes/kit/Kit.h"
#include "scenes/level/Level.h"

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
                                  kit::Outlined(message, "", kit::Fill(), 32);
                              }};
}
