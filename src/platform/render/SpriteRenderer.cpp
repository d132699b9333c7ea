/*
 * Turns its object's placement into one quad: the x and y columns, times half of `size`, reach
 * from the centre to the edges.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/render/SceneView.h"
#include "platform/scene/Transform.h"

void SpriteRenderer::Draw(SceneView& view) const {
    if (!sprite) return;
    const Mat4& placement = GetTransform().LocalToWorld();
    const Vec3 right = placement[0], up = placement[1];
    view.AddQuad(Quad::Around(placement[3], right * (size.x / 2), up * (size.y / 2), sprite, color));
}
