/*
 * Turns the rings of a shape into triangles and appends them to a mesh. Skin first welds and
 * places the points, then spans neighbouring rings with quads, noting at each point the faces that
 * touch it. Only when all faces are known does AppendTo work out the normals and write vertices,
 * because a smooth normal depends on every face round its point.
 */
#include "platform/model/ShapeMesher.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "platform/model/Shapes.h"
#include "platform/render/Mesh.h"

namespace {

/// Points of a shape closer than this are one point, as at the pole of a sphere.
constexpr float kWeldDistance = 1e-4f;

// The colour belongs to the corner and not to the point, since hard-edged patterns give one point
// different colours in neighbouring faces.
struct Corner {
    size_t point;
    Vec3 color;
};

struct Face {
    std::array<Corner, 3> corners;
    Vec3 normal;
};

// Needs at least one colour. With three colours, a share of 0.75 gives place 1.5, halfway between
// the second and the third.
Vec3 Blended(const std::vector<Vec3>& colors, float share) {
    const float place = std::clamp(share, 0.0f, 1.0f) * static_cast<float>(colors.size() - 1);
    const auto index = static_cast<size_t>(place);
    return glm::mix(colors[index], colors[std::min(index + 1, colors.size() - 1)], place - static_cast<float>(index));
}

/// A fixed pseudo-random offset for each place, so that a model is the same on every load.
Vec3 Bump(Vec3 point) {
    return glm::sin(
        Vec3(glm::dot(point, Vec3(37, 91, 53)), glm::dot(point, Vec3(71, 29, 97)), glm::dot(point, Vec3(83, 59, 23))) +
        1.0f);
}

/// The triangles of one shape over its welded points. It lives for one call of AppendShape.
class Skin {
public:
    Skin(const Shape& shape, const Mat4& placement, const Paint& paint)
        : shape(shape), paint(paint), sides(shape.rings.front().size()), mirrored(glm::determinant(placement) < 0) {
        // Must come before the quads, which need `pointOf` and the range from `low` to `high`.
        Weld(placement);
        for (size_t ring = 0; ring + 1 < shape.rings.size(); ++ring)
            for (size_t side = 0; side < sides; ++side) AddQuad(ring, side);
    }

    void AppendTo(Mesh& mesh) const {
        std::vector<std::vector<uint32_t>> verticesAt(points.size());
        for (const Face& face : faces)
            for (const Corner& corner : face.corners) {
                const Vertex vertex{points[corner.point], NormalAt(corner.point, face),
                                    Color{corner.color.r, corner.color.g, corner.color.b, 1}, Vec2(1 - paint.tint, 0),
                                    paint.glow};
                std::vector<uint32_t>& made = verticesAt[corner.point];
                // Position, uv and glow are the same for all vertices this call makes at a point,
                // so normal and colour decide whether one can be reused.
                auto same = std::ranges::find_if(made, [&](uint32_t index) {
                    return mesh.vertices[index].normal == vertex.normal && mesh.vertices[index].color == vertex.color;
                });
                if (same == made.end()) {
                    same = made.insert(same, static_cast<uint32_t>(mesh.vertices.size()));
                    mesh.vertices.push_back(vertex);
                }
                mesh.indices.push_back(*same);
            }
    }

private:
    struct Touch {
        Vec3 normal;
        float angle;
    };

    // Distances are measured before placement, so the scale of a placement does not change which
    // points merge. The gradient's range is likewise taken from the unplaced, unroughened points.
    void Weld(const Mat4& placement) {
        std::vector<Vec3> unplaced;
        for (const auto& ring : shape.rings)
            for (Vec3 point : ring) {
                const auto near = std::ranges::find_if(unplaced, [&](Vec3 other) {
                    return glm::dot(other - point, other - point) < kWeldDistance * kWeldDistance;
                });
                // When no point is near, this is the index that the point gets when it is added
                // below.
                pointOf.push_back(static_cast<size_t>(near - unplaced.begin()));
                if (near != unplaced.end()) continue;
                unplaced.push_back(point);
                points.emplace_back(placement * Vec4(point + Bump(point) * paint.rough, 1));
                low = std::min(low, point[paint.axis]);
                high = std::max(high, point[paint.axis]);
            }
        touches.resize(points.size());
    }

    void AddQuad(size_t ring, size_t side) {
        const auto corner = [&](size_t up, size_t round) {
            // Wraps round the ring: with 8 sides, the quad at side 7 ends at column 0.
            const size_t column = (side + round) % sides;
            return Corner{pointOf[(ring + up) * sides + column], ColorAt(ring, side, ring + up, column)};
        };
        AddFace({corner(0, 0), corner(0, 1), corner(1, 1)});
        AddFace({corner(0, 0), corner(1, 1), corner(1, 0)});
    }

    /// The colour that the quad at (quadRing, quadSide) has at its corner (ring, side).
    Vec3 ColorAt(size_t quadRing, size_t quadSide, size_t ring, size_t side) const {
        const size_t spans = shape.rings.size() - 1;
        switch (paint.pattern) {
            // Picks the colour at the middle of the span. With two colours over five spans, span 1
            // gives 6 / 10 = 0 and span 2 gives 10 / 10 = 1.
            case Paint::Pattern::Bands: return paint.colors[(2 * quadRing + 1) * paint.colors.size() / (2 * spans)];
            case Paint::Pattern::Stripes:
                // Dividing by the detail keeps stripes equally wide as sides multiply: at detail
                // 2, sides 0 and 1 share a colour.
                return paint.colors[quadSide / static_cast<size_t>(paint.detail) % paint.colors.size()];
            case Paint::Pattern::Blend:
                return Blended(paint.colors, static_cast<float>(ring) / static_cast<float>(spans));
            case Paint::Pattern::Gradient: break;
        }
        // The floor under the divisor gives a shape that is flat along the axis its first colour
        // instead of dividing by zero.
        return Blended(paint.colors, (shape.rings[ring][side][paint.axis] - low) / std::max(high - low, kWeldDistance));
    }

    void AddFace(std::array<Corner, 3> corners) {
        // A mirroring placement turns triangles inside out; the swap turns them back before the
        // normal is taken.
        if (mirrored) std::swap(corners[1], corners[2]);
        const auto at = [&](size_t i) { return points[corners[i % 3].point]; };
        const Vec3 area = glm::cross(at(1) - at(0), at(2) - at(0));
        // Drops triangles that welding has collapsed, as at a pole. The negated test also catches
        // NaN, which would fail any comparison.
        if (!(glm::length(area) > kWeldDistance * kWeldDistance)) return;
        faces.push_back({corners, glm::normalize(area)});
        for (size_t i = 0; i < 3; ++i) {
            // The clamp keeps rounding from taking the cosine outside the range of acos, and its
            // upper limit leaves even a needle-thin corner some weight.
            const float cosine = glm::dot(glm::normalize(at(i + 1) - at(i)), glm::normalize(at(i + 2) - at(i)));
            touches[corners[i].point].push_back({faces.back().normal, std::acos(std::clamp(cosine, -1.0f, 0.9999f))});
        }
    }

    /// The mean of the faces round the point that are not across a crease, each weighted by its corner's angle.
    Vec3 NormalAt(size_t point, const Face& face) const {
        // At least one degree, so that rounding cannot exclude the face's own normal from the sum.
        const float leastCosine = std::cos(glm::radians(std::max(paint.crease, 1.0f)));
        Vec3 sum(0);
        for (const Touch& touch : touches[point])
            if (glm::dot(touch.normal, face.normal) >= leastCosine) sum += touch.normal * touch.angle;
        return glm::length(sum) > kWeldDistance ? glm::normalize(sum) : face.normal;
    }

    const Shape& shape;
    const Paint& paint;
    const size_t sides;
    const bool mirrored;
    float low = std::numeric_limits<float>::max();
    float high = std::numeric_limits<float>::lowest();
    std::vector<Vec3> points;
    /// For each point of each ring, its index in `points`.
    std::vector<size_t> pointOf;
    std::vector<std::vector<Touch>> touches;
    std::vector<Face> faces;
};

}  // namespace

void AppendShape(Mesh& mesh, const Shape& shape, const Mat4& placement, const Paint& paint) {
    Skin(shape, placement, paint).AppendTo(mesh);
}
