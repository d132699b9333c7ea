#pragma once

#include "platform/ui/Canvas.h"
#include "platform/ui/Input.h"
#include "support/EngineTest.h"

/// An engine with one screen canvas, and a finger.
class PointerTest : public EngineTest {
protected:
    static inline const Vec2 kMiddle{270, 480};

    /// A new rect, 100 by 100, in the middle of the screen.
    SceneObject& AddRect(std::string name = "Rect") {
        if (!canvas) Canvas::AddScreen(*(canvas = SceneObject::Create("Canvas")));
        return RectTransform::Create(*canvas, std::move(name)).GetObject();
    }

    static Input& Finger() { return Engine::Get<Input>(); }

    /// Takes one frame.
    void Tap(Vec2 pixel = kMiddle) {
        Finger().Press(pixel);
        Finger().Release();
        Step();
    }
    void Tap(const Component& target) { Tap(RectTransform::Of(target.GetObject()).ScreenRect().Center()); }

    Ref<SceneObject> canvas;
};
