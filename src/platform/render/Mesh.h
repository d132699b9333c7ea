#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Math.h"

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Color color = kWhite;
    Vec2 uv;
    /// From 0 (lit by the scene) to 1 (shows its own colour whatever the light).
    float glow = 0;
};

/// Triangles whose front is where `cross(b - a, c - a)` points. Shared as `std::shared_ptr<const Mesh>` once built.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    Bounds bounds;
    /// Drawn in its place in the fog, where its finer shapes would not be seen. Null when it has none.
    std::shared_ptr<const Mesh> distant;
    /// A mesh that is this one mirrored in x, through which the two can share a draw call. Null when none is known.
    std::shared_ptr<const Mesh> mirrorImage;

    void ComputeBounds() {
        bounds = vertices.empty() ? Bounds{} : Bounds{vertices[0].position, vertices[0].position};
        for (const Vertex& vertex : vertices) {
            bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
        }
    }
};
