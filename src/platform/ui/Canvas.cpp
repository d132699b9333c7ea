/*
 * Sets up canvases and fits them to the screen. A screen canvas gets a size in units and a scale
 * that together cover the screen's pixels, while a world canvas takes both from its caller.
 * Canvases register with `Canvases` while they are enabled, and a `SafeAreaFitter` listens there
 * for changes of the screen.
 */
#include "platform/ui/Canvas.h"

#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvases.h"

namespace {

const ScreenShape& Screen() { return Engine::Current().GetOutside().screen; }

}  // namespace

Canvas& Canvas::AddScreen(SceneObject& object, int sortingOrder) {
    if (!object.Get<CanvasScaler>()) object.Add<CanvasScaler>();
    auto& canvas = object.Add<Canvas>(Mode::Screen, sortingOrder);
    canvas.FitToScreen();
    return canvas;
}

Canvas& Canvas::AddWorld(SceneObject& object, Vec2 size, float worldUnitsPerUnit) {
    RectTransform::Of(object).SetSize(size);
    object.GetTransform().SetLocalScale(worldUnitsPerUnit);
    return object.Add<Canvas>(Mode::World, 0);
}

void Canvas::ForceLayout() { Engine::Get<Canvases>().Settle(); }

float Canvas::ScaleFactor() const { return InWorld() ? 1 : CanvasScaler::ScaleFor(Screen().size); }

void Canvas::OnEnable() {
    Engine::Get<Canvases>().Add(*this);
    if (!InWorld()) FitToScreen();
}

void Canvas::OnDisable() { Engine::Get<Canvases>().Remove(*this); }

void Canvas::FitToScreen() {
    RectTransform& rect = GetRect();
    const SceneObject* parent = GetObject().Parent();
    // A canvas inside another is already scaled by the outer one; scaling it here would apply the
    // factor twice.
    if (parent && parent->GetInParents<Canvas>()) return;
    const float scale = ScaleFactor();
    // A screen of 1080 by 2400 has scale 2, so the canvas is 540 by 1200 units, centred at pixel
    // 540, 1200.
    rect.Place(Anchor::kCenter, Screen().size * 0.5f, Screen().size / scale);
    GetTransform().SetLocalScale(scale);
}

float CanvasScaler::ScaleFor(Vec2 screenSize) {
    // At least one pixel each way keeps the scale above zero, as `FitToScreen` divides by it.
    const Vec2 ratio = glm::max(screenSize, Vec2(1)) / ReferenceResolution();
    return std::min(ratio.x, ratio.y);
}

void SafeAreaFitter::OnEnable() {
    Engine::Get<Canvases>().ScreenChanged.Subscribe(*this, &SafeAreaFitter::Fit);
    Fit();
}

void SafeAreaFitter::OnDisable() { Engine::Get<Canvases>().ScreenChanged.Unsubscribe(*this); }

void SafeAreaFitter::Fit() {
    const Rect safe = Screen().SafeArea();
    const Vec2 size = glm::max(Screen().size, Vec2(1));
    // Anchors are fractions of the screen: a safe area that starts at 100 of 1000 pixels gives
    // 0.1. Empty offsets make the rect fill exactly that part.
    RectTransform::Of(GetObject()).SetAnchors(safe.min / size, safe.max / size).SetOffsets({}, {});
}
