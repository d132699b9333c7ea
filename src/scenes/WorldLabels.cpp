#include "scenes/WorldLabels.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Label.h"
#include "scenes/Scenery.h"
#include "scenes/kit/Kit.h"
#include "world/bees/BeeBase.h"
#include "world/labels/BillBoard.h"
#include "world/labels/BillBoardMoneyAdd.h"

namespace {

constexpr float kWorldUnitsPerUnit = 0.026f;
/// From the third-person camera, which hangs some way behind the bee.
constexpr float kReadableWithin = 21;

void MakeWorldCanvas(SceneObject& object, Vec2 size) {
    Canvas::AddWorld(object, size, kWorldUnitsPerUnit);
    object.Add<CanvasGroup>();
    object.Add<BillBoard>().fadeMaxDistance = kReadableWithin;
}

Label& AddAmountLine(SceneObject& canvas, float y, Color color, std::string_view icon) {
    Label& line = kit::Outlined(canvas, "", kit::Center(0, y, 150, 34), 26).SetWrap(false);
    line.SetColor(color);
    if (!icon.empty()) {
        line.SetAlignment(Anchor::kLeft).GetRect().SetAnchoredPosition({58, y});
        kit::Icon(line, icon, kit::Left(-32, 0, 30, 30));
    }
    return line;
}

}  // namespace

SceneObject& AddWorldCanvas(SceneObject& parent, std::string name, Vec3 position, Vec2 size) {
    SceneObject& canvas = parent.AddChild(std::move(name));
    MakeWorldCanvas(canvas, size);
    canvas.GetTransform().SetLocalPosition(position);
    return canvas;
}

Label& AddWorldLabel(SceneObject& parent, std::string name, Vec3 position, float fontSize) {
    SceneObject& canvas = AddWorldCanvas(parent, std::move(name), position, {fontSize * 5, fontSize * 1.6f});
    return kit::Outlined(canvas, "", kit::Fill(), fontSize).SetWrap(false);
}

void AddRateSign(BeeBase& base, Vec3 position) {
    SceneObject& sign = AddWorldCanvas(base.GetObject(), "RateSign", position, {132, 34});
    kit::Shape(sign, "ui/pill", kit::Fill(), kit::kCream.WithAlpha(0.94f));
    base.FirstConversionText = kit::Amount(sign, "2<sprite=0> =<sprite=1>", kit::Left(6, 0, 80, 30), 18);
    base.SecondConversionText = kit::Amount(sign, "", kit::Left(84, 0, 42, 30), 18).SetAlignment(Anchor::kLeft);
}

Template FloatingAmountTemplate() {
    return {"FloatingAmount", [](SceneObject& root) {
                MakeWorldCanvas(root, {150, 70});
                auto& amounts = root.Add<BillBoardMoneyAdd>();
                amounts.canvasGroup = root.Require<CanvasGroup>();
                amounts.canvasGroup->SetAlpha(0);
                amounts.honeyText = AddAmountLine(root, 46, Color::Hex(0xFFD84A), kit::kHoneyIcon);
                amounts.pollenText = AddAmountLine(root, 14, kWhite, kit::kPollenIcon);
                amounts.simpleValueText = AddAmountLine(root, 14, Color::Hex(0xBDF0FF), "");
            }};
}
