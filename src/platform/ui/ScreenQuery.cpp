/*
 * Builds snapshots of the controls and texts on the screen by walking the canvases and, for
 * controls, the colliders too. InSight gathers candidates with their visible rects, then TryPress
 * runs the hit test at the centres to tell pressable from covered. Buttons keeps just the
 * pressable ones, while ButtonsNamed keeps the others as well and adds objects that were not in
 * sight. Texts makes a pass of its own, in which later panels remove earlier texts.
 */
#include "platform/ui/ScreenQuery.h"

#include <algorithm>

#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasWalk.h"
#include "platform/ui/Canvases.h"
#include "platform/ui/HitTest.h"
#include "platform/ui/Label.h"

namespace ScreenQuery {

namespace {

/// A text fainter than this cannot be read; a panel or backdrop at least this opaque takes a text out of play.
constexpr float kReadableAlpha = 0.1f;
constexpr float kCoveringAlpha = 0.3f;

Vec2 ScreenSize() { return Engine::Current().GetOutside().screen.size; }

void WalkEverything(CanvasWalk&& walk) {
    // Layout is forced first, so that the walk reads current rects. World canvases come before the
    // screen, because Texts lets a screen panel remove just the texts already met.
    Canvas::ForceLayout();
    for (const Canvas* canvas : Engine::Get<Canvases>().InWorld()) walk.Walk(*canvas);
    walk.WalkScreen();
}

/// The controls that are in sight, as yet without regard to what covers them.
std::vector<Control> InSight() {
    std::vector<Control> controls;
    WalkEverything(WalkWith([&](const CanvasNode& node) {
        if (!node.object->Get<IPointerClickHandler>()) return;
        const auto rect = node.Visible(node.rect->LocalRect());
        // An object counts as enabled when it is its own press target. One that the engine reports
        // as held is listed as pressable even when it is not.
        const bool enabled = node.takesPresses && HitTest::PressTarget(node.object) == node.object;
        const Reach reach = enabled || Engine::Current().IsHeld(*node.object) ? Reach::Pressable : Reach::Disabled;
        if (rect) controls.push_back({node.object, node.object->Name(), *rect, reach});
    }));

    const Camera* camera = Camera::Main();
    for (const Collider* collider : SceneObject::FindComponents<Collider>()) {
        SceneObject& object = collider->GetObject();
        if (!camera || !collider->ActiveAndEnabled() || !HitTest::HandlesPresses(object)) continue;
        const auto box = ProjectBox(*camera, object.GetTransform().LocalToWorld(), collider->LocalBounds());
        if (!box || !Rect{{}, ScreenSize()}.Contains(box->Center())) continue;
        // Cut evenly on both sides, so that its centre stays on the collider.
        const Vec2 half = glm::min(box->Size() * 0.5f, glm::min(box->Center(), ScreenSize() - box->Center()));
        // With a centre at x 30, a half width of 50 and a screen 540 wide, half.x is 30 and the
        // rect runs from 0 to 60. Pressable is provisional until TryPress has run.
        controls.push_back({&object, object.Name(), {box->Center() - half, box->Center() + half}, Reach::Pressable});
    }
    return controls;
}

void TryPress(Control& control) {
    if (control.reach != Reach::Pressable) return;
    SceneObject* hit = HitTest::ObjectAt(control.rect.Center());
    if (HitTest::PressTarget(hit) == control.object) return;
    control.reach = Reach::Covered;
    if (hit) control.coveredBy = hit->Name();
}

/// Pixels to one unit of the object, up its own y.
float PixelsPerUnit(const CanvasNode& node) {
    // Column 1 of the placement is one unit along the object's y, and column 3 its origin. Without
    // a camera the length is already in pixels; otherwise both ends must be projected.
    if (!node.camera) return glm::length(node.placement[1]);
    const auto pixel = [&](Vec3 world) { return Vec2(node.camera->WorldToScreenPoint(world)); };
    return glm::distance(pixel(node.placement[3]), pixel(node.placement[3] + node.placement[1]));
}

}  // namespace

std::string_view NameOf(Reach reach) {
    constexpr std::string_view kNames[] = {"pressable", "covered", "disabled", "hidden"};
    // The enum value is the index, so the names must stay in the order of Reach.
    return kNames[static_cast<int>(reach)];
}

std::vector<Control> Buttons() {
    std::vector<Control> controls = InSight();
    std::ranges::for_each(controls, TryPress);
    std::erase_if(controls, [](const Control& control) { return control.reach != Reach::Pressable; });
    return controls;
}

std::vector<Control> ButtonsNamed(std::string_view name) {
    std::vector<Control> controls = InSight();
    // Filtering by name comes before TryPress, so the hit test runs for the matches alone.
    std::erase_if(controls, [&](const Control& control) { return control.name != name; });
    std::ranges::for_each(controls, TryPress);

    const auto addIfHidden = [&](const Component* component) {
        SceneObject& object = component->GetObject();
        if (object.Name() != name || !HitTest::HandlesPresses(object)) return;
        // An object found in sight keeps its reach, and one with both a RectTransform and a
        // Collider is not added twice.
        if (std::ranges::count(controls, &object, &Control::object) > 0) return;
        controls.push_back({&object, object.Name(), {}, Reach::Hidden});
    };
    std::ranges::for_each(SceneObject::FindComponents<RectTransform>(Inactive::Include), addIfHidden);
    std::ranges::for_each(SceneObject::FindComponents<Collider>(Inactive::Include), addIfHidden);
    std::ranges::stable_sort(controls, {}, &Control::reach);
    return controls;
}

std::vector<Text> Texts() {
    std::vector<Text> texts;
    const float referenceScale = CanvasScaler::ScaleFor(ScreenSize());
    WalkEverything(WalkWith([&](const CanvasNode& node) {
        if (!node.graphic) return;
        const float alpha = node.alpha * node.graphic->Alpha();
        if (const auto* label = dynamic_cast<const Label*>(node.graphic)) {
            const auto rect = alpha >= kReadableAlpha ? node.Visible(label->TextRect()) : std::nullopt;
            if (!rect) return;
            // A size of 40 at 3 pixels per unit and a reference scale of 1.5 gives 80.
            const float size = label->EffectiveFontSize() * PixelsPerUnit(node) / referenceScale;
            texts.push_back({label, label->Text(), *rect, size, label->Spills(), node.camera != nullptr});
        } else if (!node.camera && alpha >= kCoveringAlpha && node.graphic->GetPresses() == Presses::Block) {
            const auto cover = node.Visible(node.rect->LocalRect());
            // A text goes when its centre lies under the cover, even if its edges stick out. Texts
            // met later in the walk are not touched.
            if (cover) std::erase_if(texts, [&](const Text& text) { return cover->Contains(text.rect.Center()); });
        }
    }));
    return texts;
}

SceneObject* PressTargetAt(Vec2 pixel) { return HitTest::PressTarget(HitTest::ObjectAt(pixel)); }

}  // namespace ScreenQuery
