#include "platform/render/SpriteRenderer.h"

#include "platform/render/SceneView.h"
#include "platform/scene/Transform.h"

void SpriteRenderer::Draw(SceneView& view) const {
    if (!sprite) return;
    const Mat4& placement = GetTransform().LocalToWorld();
    Vec3 right = placement[0], up = placement[1];
    if (facesCamera) {
        right = view.Right() * glm::length(right);
        up = view.Up() * glm::length(up);
    }
    Quad quad = Quad::Around(placement[3], right * (size.x / 2), up * (size.y / 2), sprite, color);
    quad.additive = additive;
    view.AddQuad(quad);
}
