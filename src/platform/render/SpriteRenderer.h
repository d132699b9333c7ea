#pragma once

#include "platform/core/Color.h"
#include "platform/core/Math.h"
#include "platform/render/Drawable.h"

class Sprite;

/// An unlit sprite in the world, centred on its object in the object's x-y plane.
class SpriteRenderer final : public Drawable {
public:
    /// Null draws nothing.
    const Sprite* sprite = nullptr;
    /// In the object's own units.
    Vec2 size{1};
    Color color = kWhite;

    void Draw(SceneView& view) const override;
};
