#pragma once

#include "platform/ui/RectTransform.h"

/// The root of a tree of interface objects, which are drawn in the order of the tree: parents first, later children
/// on top. Made by `AddScreen` or `AddWorld`.
class Canvas final : public Component {
public:
    enum class Mode { Screen, World };

    /// Covers the screen and follows its size, scaled by a `CanvasScaler` that is added with it. A higher
    /// `sortingOrder` is drawn later and pressed first. Inside another canvas it only lifts its objects to that order.
    static Canvas& AddScreen(SceneObject& object, int sortingOrder = 0);
    /// A label in the world, in the x-y plane of `object`, whose scale becomes `worldUnitsPerUnit`. It reads the right
    /// way round from either side, and only its buttons take presses.
    static Canvas& AddWorld(SceneObject& object, Vec2 size, float worldUnitsPerUnit = 0.01f);

    /// Brings every layout and fitter up to date now; that otherwise happens at the end of the frame.
    static void ForceLayout();

    Canvas(Mode mode, int sortingOrder) : mode(mode), sortingOrder(sortingOrder) {}

    bool InWorld() const { return mode == Mode::World; }
    int SortingOrder() const { return sortingOrder; }
    RectTransform& GetRect() const { return RectTransform::Of(GetObject()); }
    /// Pixels to one unit of a screen canvas.
    float ScaleFactor() const;

private:
    friend class Canvases;

    void OnEnable() override;
    void OnDisable() override;
    void FitToScreen();

    Mode mode;
    int sortingOrder;
};

/// Scales a screen canvas so that the whole reference always fits; the canvas grows along the other axis.
class CanvasScaler final : public Component {
public:
    static Vec2 ReferenceResolution() { return {540, 960}; }
    static float ScaleFor(Vec2 screenSize);
};

/// Keeps its rect, a child of a screen canvas, on the part of the screen that no notch or system bar covers.
class SafeAreaFitter final : public Component {
    void OnEnable() override;
    void OnDisable() override;
    void Fit();
};
