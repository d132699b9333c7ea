#pragma once

#include <fmt/format.h>

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Input.h"
#include "support/EngineTest.h"

/// One screen canvas at the reference size, so that a unit is a pixel.
class CanvasTest : public EngineTest {
protected:
    CanvasTest() { Canvas::AddScreen(root); }

    /// `corner` is its lower left, from that of the parent.
    static SceneObject& Box(SceneObject& parent, std::string name, Vec2 corner, Vec2 size) {
        return RectTransform::Create(parent, std::move(name)).Place(Anchor::kBottomLeft, corner, size).GetObject();
    }

    /// "left bottom right top" in pixels.
    static std::string Edges(const Rect& rect) {
        const glm::ivec2 min = glm::round(rect.min), max = glm::round(rect.max);
        return fmt::format("{} {} {} {}", min.x, min.y, max.x, max.y);
    }
    static std::string Edges(SceneObject& object) { return Edges(RectTransform::Of(object).ScreenRect()); }

    /// Within one frame.
    void Tap(Vec2 pixel) {
        input.Press(pixel);
        input.Release();
        Step();
    }

    SceneObject& root = SceneObject::Create("Canvas");
    Input& input = Engine::Get<Input>();
};
