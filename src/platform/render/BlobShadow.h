#pragma once

#include "platform/render/Drawable.h"

class Sprite;

/// A soft round shadow on the ground under its object. It scales with the object, and spreads and pales as that rises.
class BlobShadow final : public Drawable {
public:
    explicit BlobShadow(float radius = 0.5f);

    /// In the object's own units.
    float radius;
    /// From 0 to 1, at the middle.
    float strength = 0.42f;
    /// The height of the ground in the world.
    float groundHeight = 0;

    void Draw(SceneView& view) const override;

private:
    const Sprite* sprite;
};
