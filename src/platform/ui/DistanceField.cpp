/*
 * Builds the field in one pass over the edges: each texel keeps its smallest squared distance and
 * a winding count, and `At` joins the two into a byte. The signs are right only once the whole
 * closed outline has been added.
 */
#include "platform/ui/DistanceField.h"

// Starting at the spread squared caps the distance, so texels that no edge comes near read as 0 or
// 255.
DistanceField::DistanceField(glm::ivec2 size, float spread)
    : size(size), spread(spread), texels(static_cast<std::size_t>(size.x) * size.y, {spread * spread, 0}) {}

void DistanceField::AddEdge(Vec2 from, Vec2 to) {
    if (from == to) return;
    const Vec2 along = to - from;
    const Vec2 projector = along / SquaredLength(along);
    const glm::ivec2 first = glm::max(glm::ivec2(glm::min(from, to) - spread), 0);
    const glm::ivec2 last = glm::min(glm::ivec2(glm::max(from, to) + spread), size - 1);

    for (int y = first.y; y <= last.y; ++y) {
        Texel* row = &texels[static_cast<std::size_t>(y) * size.x];
        const float centerY = y + 0.5f;
        for (int x = first.x; x <= last.x; ++x) {
            const Vec2 offset = Vec2(x + 0.5f, centerY) - from;
            const float squared = SquaredLength(offset - along * Clamp01(glm::dot(offset, projector)));
            row[x].squaredDistance = std::min(row[x].squaredDistance, squared);
        }

        // A texel is inside when the edges to its right do not cancel out.
        if ((from.y <= centerY) == (to.y <= centerY)) continue;
        const float crossing = from.x + along.x * (centerY - from.y) / along.y;
        // Runs from the left end of the row, not from `first.x`, because the sign must also hold
        // far from the edge.
        for (int x = 0; x < size.x && x + 0.5f < crossing; ++x) row[x].winding += along.y > 0 ? 1 : -1;
    }
}

std::uint8_t DistanceField::At(int x, int y) const {
    const Texel& texel = texels[y * size.x + x];
    const float inwards = std::sqrt(texel.squaredDistance) * (texel.winding != 0 ? 1 : -1);
    // With a spread of 12, a texel 6 inside gives 0.5 + 0.25 = 0.75, stored as 191.
    return static_cast<std::uint8_t>(std::lround(Clamp01(0.5f + 0.5f * inwards / spread) * 255));
}
