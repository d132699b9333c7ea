#pragma once

#include <vector>

#include "platform/core/Math.h"

struct Mesh;
struct Shape;

/// How a shape's surface looks. A block hands its paint down to what it holds.
struct Paint {
    enum class Pattern {
        Gradient,  ///< blended along `axis` of the shape
        Blend,     ///< blended from the first ring to the last
        Bands,     ///< hard-edged, from the first ring to the last
        Stripes,   ///< hard-edged, repeating round the shape
    };

    Pattern pattern = Pattern::Gradient;
    std::vector<Vec3> colors{Vec3(1)};
    int axis = 1;
    float glow = 0;
    /// 1 where the material's colour tints the surface, 0 where it keeps its own.
    float tint = 1;
    /// Degrees: faces that meet at a sharper angle keep a hard edge.
    float crease = 80;
    /// How far each point is knocked out of place, in the shape's own units.
    float rough = 0;
    /// Multiplies the segments of whatever is round.
    int detail = 1;
};

/// Adds the shape's triangles to the mesh, placed and painted. The mesh's bounds are left to the caller.
void AppendShape(Mesh& mesh, const Shape& shape, const Mat4& placement, const Paint& paint);
