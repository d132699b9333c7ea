/*
 * Walks the objects of a canvas, parents before children, and hands those with a rect that may be
 * in sight to `Meet`. `Enter` takes its node by value, so fading, press settings, button and clip
 * pass down to the objects below but never across to siblings. Screen canvases are measured by
 * their pixel rects, world canvases by projection through the main camera. `mirror` belongs to one
 * walk and is cleared at the start of the next.
 */
#include "platform/ui/CanvasWalk.h"

#include <limits>

#include "platform/render/Camera.h"
#include "platform/render/ViewStage.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Canvases.h"
#include "platform/ui/Label.h"
#include "platform/ui/ModelView.h"
#include "platform/ui/ScrollView.h"

namespace {

template <class T>
const T* Enabled(const SceneObject& object) {
    const T* component = object.Get<T>();
    return component && component->Enabled() ? component : nullptr;
}

/// By their final types, which is many times quicker than asking for the base class.
const Graphic* GraphicOf(const SceneObject& object) {
    if (const auto* image = Enabled<Image>(object)) return image;
    if (const auto* label = Enabled<Label>(object)) return label;
    return Enabled<ModelView>(object);
}

void Inherit(CanvasNode& node, const SceneObject& object) {
    if (const auto* button = Enabled<Button>(object)) node.button = button;
    if (const auto* group = Enabled<CanvasGroup>(object)) {
        // Groups multiply: 0.5 within 0.5 draws at 0.25. A group further down cannot bring presses
        // back once one has let them through.
        node.alpha *= Clamp01(group->Alpha());
        node.takesPresses &= group->BlocksPresses();
    }
}

/// Children may reach beyond their parent: by its own size in a scroll view, by a whole screen elsewhere.
bool FarOutOfSight(const Rect& rect, const Rect& clip, bool inScrollView) {
    // In a scroll view a row 100 units high is dropped once it lies 100 or more beyond the clip. A
    // rect without area says nothing about the reach of its children, so it is kept.
    const Vec2 reach = inScrollView ? rect.Size() : clip.Size();
    return !Overlap({rect.min - reach, rect.max + reach}, clip) && reach.x * reach.y > 0;
}

std::optional<Mat4> MirrorIfSeenFromBehind(const Mat4& canvas, const Camera& camera) {
    const Vec3 origin = canvas[3];
    // The front is seen when the canvas's z axis points away from the camera; then no mirror is
    // needed.
    if (glm::dot(Vec3(canvas[2]), origin - camera.GetTransform().Position()) >= 0) return {};
    const Vec3 right = Normalized(Vec3(canvas[0]));
    // Reflects along the canvas's right axis, and the translation keeps its origin in place. With
    // right along x and the origin at x = 3, a point at x = 5 goes to 1.
    Mat4 mirror(glm::mat3(1) - 2.0f * glm::outerProduct(right, right));
    mirror[3] = Vec4(2 * glm::dot(origin, right) * right, 1);
    return mirror;
}

}  // namespace

std::optional<Rect> Overlap(const Rect& a, const Rect& b) {
    const Rect shared{glm::max(a.min, b.min), glm::min(a.max, b.max)};
    // Rects that merely touch share no area and give none.
    if (shared.min.x < shared.max.x && shared.min.y < shared.max.y) return shared;
    return {};
}

std::optional<Rect> ProjectBox(const Camera& camera, const Mat4& placement, const Bounds& box) {
    constexpr float kFar = std::numeric_limits<float>::max();
    // Starts inside out, so that the first corner sets both ends.
    Rect covered{Vec2(kFar), Vec2(-kFar)};
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of `corner` choose the low or high side on x, y and z; corner 5 is high
        // x, low y, high z.
        const Vec3 local = box.min + box.Size() * Vec3(corner & 1, corner >> 1 & 1, corner >> 2);
        const Vec3 pixel = camera.WorldToScreenPoint(placement * Vec4(local, 1));
        // One corner with no depth in front of the camera has no usable pixel, so the whole box
        // counts as not visible.
        if (pixel.z <= 0) return {};
        covered = {glm::min(covered.min, Vec2(pixel)), glm::max(covered.max, Vec2(pixel))};
    }
    return covered;
}

std::optional<Rect> CanvasNode::Visible(const Rect& local) const {
    if (!camera) return Overlap(rect->ScreenRect(local), clip);
    // The rect becomes a box without depth at z = 0 of its own object.
    const auto covered = ProjectBox(*camera, placement, {Vec3(local.min, 0), Vec3(local.max, 0)});
    return covered ? Overlap(*covered, clip) : covered;
}

void CanvasWalk::Walk(const Canvas& canvas) {
    CanvasNode node{.clip = {{}, Engine::Current().GetOutside().screen.size}};
    mirror.reset();
    if (canvas.InWorld()) {
        node.camera = Camera::Main();
        if (!node.camera) return;
        mirror = MirrorIfSeenFromBehind(canvas.GetTransform().LocalToWorld(), *node.camera);
    }
    // The walk enters at the canvas's own object, so what the objects above it pass down has to be
    // gathered first.
    for (const SceneObject* above = canvas.GetObject().Parent(); above; above = above->Parent()) Inherit(node, *above);
    Enter(canvas.GetObject(), node, false);
}

void CanvasWalk::WalkScreen() {
    for (const Canvas* canvas : Engine::Get<Canvases>().OnScreen()) Walk(*canvas);
}

void CanvasWalk::Enter(SceneObject& object, CanvasNode node, bool inScrollView) {
    Inherit(node, object);
    const Vec3 scale = object.GetTransform().LocalScale();
    // Both carry down to everything below, so the whole branch can be left out.
    if (node.alpha <= 0 || scale.x * scale.y == 0) return;

    if (const auto* rect = object.Get<RectTransform>()) {
        if (!node.camera && FarOutOfSight(rect->ScreenRect(), node.clip, inScrollView)) return;
        node.object = &object;
        node.rect = rect;
        node.graphic = GraphicOf(object);
        node.placement = object.GetTransform().LocalToWorld();
        if (mirror) node.placement = *mirror * node.placement;
        // Comes before the clip is narrowed: a scroll view is itself cut by the outer clip, and
        // only its children by its window.
        Meet(node);

        if (object.Get<ScrollView>()) {
            const auto window = node.Visible(rect->LocalRect());
            // With no part of the window in sight, nothing inside it can be seen either.
            if (!window) return;
            node.clip = *window;
            inScrollView = true;
        }
    }
    for (const auto& child : object.Children()) {
        // A nested canvas gets a walk of its own through `Walk`; going into it here could meet its
        // objects twice.
        if (child->ActiveInHierarchy() && !child->Get<Canvas>() && !child->Get<ViewStage>())
            Enter(*child, node, inScrollView);
    }
}
