/*
 * Builds the texts that stand in the world: plain labels, the rate sign of a base and the floating
 * amounts. They share `MakeWorldCanvas`, which adds the group for fading, the turn towards the
 * camera and the limit on size. Two small components run in the late update: one shrinks a canvas
 * near the camera, the other fades a sign while the player is close. Both can act at once because
 * they change different things, scale and alpha.
 */
#include "scenes/WorldLabels.h"

#include "platform/core/Curve.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "scenes/Scenery.h"
#include "scenes/kit/Kit.h"
#include "world/bees/AgentMover.h"
#include "world/bees/BeeBase.h"
#include "world/labels/BillBoard.h"
#include "world/labels/BillBoardMoneyAdd.h"
#include "world/level/GameMode.h"

namespace {

// The rate sign's canvas of 150 by 44 units thus measures 3.9 by 1.144 in the world.
constexpr float kWorldUnitsPerUnit = 0.026f;
/// From the third-person camera, which hangs some way behind the bee.
constexpr float kReadableWithin = 26;

/// Keeps a label from growing on the screen as the third-person camera comes near it.
class NeverHuge final : public Component {
    // Later sizes are shares of this scale, so a scale set from outside after the start would be
    // overwritten when the share next changes.
    void OnStart() override { fullScale = GetTransform().LocalScale(); }
    void OnLateUpdate() override {
        constexpr float kFullSizeFrom = 21;
        const Camera* camera = Camera::Main();
        if (!camera) return;
        const Transform& eye = camera->GetTransform();
        // Measures depth along the view, not straight distance, since depth is what decides the
        // size on the screen. At depth 10.5 the share is 0.5, from 21 on it is 1, and behind the
        // camera it is 0.
        const float wanted =
            Clamp01(glm::dot(GetTransform().Position() - eye.Position(), eye.Forward()) / kFullSizeFrom);
        // `exchange` stores the new share and returns the old one, so the transform is touched
        // only when the share has changed.
        if (std::exchange(share, wanted) != wanted) GetTransform().SetLocalScale(fullScale * share);
    }

    Vec3 fullScale;
    float share = 1;
};

/// Fades a sign away while the player's bee is under it, since a label is drawn over everything.
class GivesWay final : public Component {
    void OnLateUpdate() override {
        constexpr float kGoneWithin = 1.7f, kWholeFrom = 2.4f;
        const Vec3 way = GameMode::I().PlayerMover->GetTransform().Position() - GetTransform().Position();
        // Height is left out, so a bee flying over or under the sign counts as near. The alpha is
        // 0 at a distance of 1.7, 0.5 at 2.05 and 1 at 2.4.
        GetObject().Require<CanvasGroup>().SetAlpha(InverseLerp(kGoneWithin, kWholeFrom, std::hypot(way.x, way.z)));
    }
};

void MakeWorldCanvas(SceneObject& object, Vec2 size) {
    Canvas::AddWorld(object, size, kWorldUnitsPerUnit);
    object.Add<CanvasGroup>();
    object.Add<BillBoard>().fadeMaxDistance = kReadableWithin;
    object.Add<NeverHuge>();
}

/// `icon` stands before the text; the crystals' text brings its own.
Label& AddAmountLine(SceneObject& lines, float y, Color color, std::string_view icon) {
    constexpr float kIconSize = 30;
    SceneObject& row = kit::Row(lines, "Amount", kit::Center(0, y, 200, 34), 0);
    Label& line = kit::Outlined(row, "", kit::Sized(0, 34), 28).SetWrap(false).SetOutline(kit::kInk, 0.16f);
    line.SetColor(color);
    line.GetObject().Add<ContentSizeFitter>(Fit::Width);
    // The icon is a child of the label, whose width follows its text, so it keeps its place before
    // the amount however many digits there are. The offset of -33 is the icon's 30 and a gap of 3.
    if (!icon.empty()) kit::Icon(line, icon, kit::Left(-kIconSize - 3, 0, kIconSize, kIconSize));
    return line;
}

/// Pops up to a little over its size as it fades in, then stays whole and readable until it fades out.
void Pop(float seconds, Animator::PartPose& pose) {
    // Grows from 0.4 to 1.2 in the first 0.18 seconds and settles at 1 by 0.35.
    static const Curve kSize = {{0, 0.4f}, {0.18f, 1.2f}, {0.35f, 1}};
    pose.scale = Vec3(kSize.Evaluate(seconds));
}

}  // namespace

SceneObject& AddWorldCanvas(SceneObject& parent, std::string name, Vec3 position, Vec2 size) {
    SceneObject& canvas = parent.AddChild(std::move(name));
    MakeWorldCanvas(canvas, size);
    canvas.GetTransform().SetLocalPosition(position);
    return canvas;
}

Label& AddWorldLabel(SceneObject& parent, std::string name, Vec3 position, float fontSize) {
    // The canvas grows with the font: size 20 gives 82 by 32 units. Wrapping is off, so a longer
    // text runs past the edge and stays on one line.
    SceneObject& canvas = AddWorldCanvas(parent, std::move(name), position, {fontSize * 4.1f, fontSize * 1.6f});
    return kit::Outlined(canvas, "", kit::Fill(), fontSize).SetWrap(false);
}

void AddRateSign(BeeBase& base, Vec3 position) {
    SceneObject& canvas = AddWorldCanvas(base.GetObject(), "RateSign", position, {150, 44});
    SceneObject& sign = kit::Group(canvas, "Sign", kit::Sized(0, 44));
    sign.Add<Image>("ui/counter").SetPresses(Presses::PassThrough);
    // `GivesWay` sets the alpha of the group on its own object. A group apart from the canvas's
    // keeps the two fades from overwriting each other.
    sign.Add<CanvasGroup>();
    sign.Add<GivesWay>();
    sign.Add<RowLayout>(7).Padding = {16, 4, 16, 0};
    sign.Add<ContentSizeFitter>(Fit::Width);
    const auto addText = [&sign](std::string_view text) -> Label& {
        Label& label = kit::Amount(sign, text, kit::Sized(0, 30), 19);
        label.GetObject().Add<ContentSizeFitter>(Fit::Width);
        return label;
    };
    // The row shows its texts in the order of these calls. The middle one starts empty and is left
    // to `base` to fill; the last, the honey icon, never changes and needs no reference.
    base.FirstConversionText = addText("2 <sprite=0> =");
    base.SecondConversionText = addText("");
    addText("<sprite=1>");
}

Template FloatingAmountTemplate() {
    return {"FloatingAmount", [](SceneObject& root) {
                MakeWorldCanvas(root, {200, 200});
                auto& amounts = root.Add<BillBoardMoneyAdd>();
                amounts.canvasGroup = root.Require<CanvasGroup>();
                amounts.canvasGroup->SetAlpha(0);
                SceneObject& lines = kit::Group(root, "Lines");
                // The pop scales the inner group, because `NeverHuge` already sets the scale of
                // the root and the two would overwrite each other.
                AddLoop(lines, Pop);
                amounts.honeyText = AddAmountLine(lines, 46, Color::Hex(0xFFD84A), kit::kHoneyIcon);
                // Pollen and the simple value share the height 14, so just one of them can be read
                // at a time. Honey has its own line above.
                amounts.pollenText = AddAmountLine(lines, 14, Color::Hex(0xFFE0F0), kit::kPollenIcon);
                amounts.simpleValueText = AddAmountLine(lines, 14, Color::Hex(0xBDF0FF), "");
            }};
}
