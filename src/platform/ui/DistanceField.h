#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

/// The signed distance from each texel's centre to a closed outline, which is given edge by edge, in texels.
class DistanceField {
public:
    DistanceField(glm::ivec2 size, float spread);

    void AddEdge(Vec2 from, Vec2 to);
    /// 128 on the outline, 255 at `spread` inside it and 0 as far outside.
    std::uint8_t At(int x, int y) const;

private:
    struct Texel {
        float squaredDistance;
        int winding;
    };

    glm::ivec2 size;
    float spread;
    std::vector<Texel> texels;
};
