#include "platform/render/BlobShadow.h"

#include "platform/render/SceneView.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Transform.h"

namespace {

constexpr Color kShade = Color::Hex(0x1E3340);
/// Keeps the shadow clear of the ground in the depth buffer.
constexpr float kLift = 0.03f;
/// The sprite's soft edge lies outside the shadow's radius.
constexpr float kSoftEdge = 1.3f;
/// For each unit of height.
constexpr float kSpread = 0.06f;
constexpr float kPaling = 0.15f;

}  // namespace

BlobShadow::BlobShadow(float radius) : radius(radius), sprite(Sprite::Load("ui/shadow")) {}

void BlobShadow::Draw(SceneView& view) const {
    const Mat4& placement = GetTransform().LocalToWorld();
    const Vec3 position = placement[3];
    const float height = std::max(position.y - groundHeight, 0.0f);
    const float reach = radius * glm::length(Vec3(placement[0])) * kSoftEdge * (1 + height * kSpread);
    const Vec3 center(position.x, groundHeight + kLift, position.z);
    if (!sprite || !view.Sees(center, reach)) return;

    const Color color = kShade.WithAlpha(strength / (1 + height * kPaling));
    view.AddShadow(Quad::Around(center, kRight * reach, kForward * reach, sprite, color));
}
