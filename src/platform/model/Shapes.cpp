/*
 * Builds the rings of each primitive from the options of its statement. Round solids turn a
 * profile about the y axis, slabs and pillows stack copies of an outline, and a tube carries a
 * circle along a path. Rings run from the bottom up, or along the path, and their points go from
 * +z towards +x. The mesher's winding relies on both, so reversing either turns a shape inside
 * out.
 */
#include "platform/model/Shapes.h"

#include <algorithm>
#include <cmath>

#include "platform/model/ModelOptions.h"

namespace {

using Ring = std::vector<Vec3>;

constexpr float kTurn = 2 * kPi;
constexpr float kQuarterTurn = kPi / 2;

/// The unit vector that is `step` of `steps` round a full turn, clockwise from +y.
Vec2 Round(int step, int steps) {
    const float angle = kTurn * static_cast<float>(step) / static_cast<float>(steps);
    return {std::sin(angle), std::cos(angle)};
}

/// With `curve=N`, the Catmull-Rom spline through the points in N steps a span; else the points themselves.
std::vector<Vec4> Curved(const std::vector<Vec4>& points, bool closed, ModelOptions& options, int detail) {
    const int steps = options.Count("curve", 0) * detail;
    if (steps == 0) return points;
    const int count = static_cast<int>(points.size());
    // A closed path wraps round, while an open one repeats its end points to give the first and
    // last spans their missing neighbours.
    const auto at = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    std::vector<Vec4> curve;
    for (int span = 0; span < (closed ? count : count - 1); ++span) {
        const Vec4 a = at(span - 1), b = at(span), c = at(span + 1), d = at(span + 2);
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            curve.push_back(b + 0.5f * t *
                                    (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a))));
        }
    }
    // Each span leaves out its end, because the next begins there. An open path of 3 points with 4
    // steps thus has 2 * 4 + 1 = 9 points, a closed one 3 * 4 = 12.
    if (!closed) curve.push_back(points.back());
    return curve;
}

/// Turns (radius, y) points about the y axis. The first side's edge lies on +z.
Shape Revolve(const std::vector<Vec2>& profile, ModelOptions& options, int detail) {
    const int sides = options.Count("sides", 8) * detail;
    Shape shape;
    for (Vec2 point : profile) {
        Ring& ring = shape.rings.emplace_back();
        for (int side = 0; side < sides; ++side) {
            // A radius of 0 still yields `sides` points, all in one place, so that every ring has
            // the same count.
            const Vec2 out = Round(side, sides) * point.x;
            ring.emplace_back(out.x, point.y, out.y);
        }
    }
    return shape;
}

/// Appends a profile's circular arc; angles rise from the horizontal.
void AddArc(std::vector<Vec2>& profile, Vec2 centre, float radius, float from, float to, int steps) {
    // Both ends are included, so 5 steps give 6 points.
    for (int step = 0; step <= steps; ++step) {
        const float angle = glm::mix(from, to, static_cast<float>(step) / static_cast<float>(steps));
        profile.push_back(centre + radius * Vec2(std::cos(angle), std::sin(angle)));
    }
}

Shape Sphere(ModelOptions& options, int detail) {
    std::vector<Vec2> profile;
    AddArc(profile, {0, 0}, 1, -kQuarterTurn, kQuarterTurn, options.Count("rings", 5) * detail);
    return Revolve(profile, options, detail);
}

// Begins at the full radius, so the underside stays open.
Shape Dome(ModelOptions& options, int detail) {
    std::vector<Vec2> profile;
    AddArc(profile, {0, 0}, 1, 0, kQuarterTurn, options.Count("rings", 2) * detail);
    return Revolve(profile, options, detail);
}

Shape Capsule(ModelOptions& options, int detail) {
    const float radius = options.Number("radius", 1);
    // Half the length of the straight wall. Radius 1 and height 4 give 1: the wall runs from -1 to
    // 1 and the caps reach -2 and 2. The wall itself is the span between the two arcs.
    const float reach = options.Number("height", 4 * radius) / 2 - radius;
    const int rings = options.Count("rings", 2) * detail;
    std::vector<Vec2> profile;
    AddArc(profile, {0, -reach}, radius, -kQuarterTurn, 0, rings);
    AddArc(profile, {0, reach}, radius, 0, kQuarterTurn, rings);
    return Revolve(profile, options, detail);
}

Shape Torus(ModelOptions& options, int detail) {
    const float radius = options.Number("radius", 1);
    const float thickness = options.Number("thickness", radius / 4);
    std::vector<Vec2> profile;
    // A full turn from the tube's underside, so the last ring falls on the first and welding
    // closes the seam.
    AddArc(profile, {radius, 0}, thickness, -kQuarterTurn, kTurn - kQuarterTurn, options.Count("rings", 4) * detail);
    return Revolve(profile, options, detail);
}

Shape Cone(ModelOptions& options, int detail) {
    const float radius = options.Number("radius", 1);
    std::vector<Vec2> profile{{radius, 0}, {0, options.Number("height", 1)}};
    // A ring of radius 0 before the rim closes the base.
    if (!options.Flag("open")) profile.insert(profile.begin(), Vec2(0));
    return Revolve(profile, options, detail);
}

Shape Lathe(ModelOptions& options, int detail) {
    const std::vector<Vec4> points = Curved(options.Points(2, 2), false, options, detail);
    return Revolve({points.begin(), points.end()}, options, detail);
}

// The mean of the points, not of the area, so closely spaced points pull it towards them. Caps fan
// out from here, and lie flat without folding only if the whole outline can be seen from it.
Vec3 Centre(const Ring& ring) {
    Vec3 sum(0);
    for (Vec3 point : ring) sum += point;
    return sum / static_cast<float>(ring.size());
}

/// The level ring moved up to `y`, with every edge `inset` further in.
Ring Inset(const Ring& ring, float inset, float y) {
    // Points inward only for a ring that goes from +z towards +x; the other way round, an inset
    // would widen the ring. Neighbouring points must differ, or there is no direction to
    // normalize.
    const auto inward = [](Vec3 from, Vec3 to) { return glm::normalize(Vec3(to.z - from.z, 0, from.x - to.x)); };
    Ring moved;
    for (size_t i = 0; i < ring.size(); ++i) {
        const Vec3 before = inward(ring[(i + ring.size() - 1) % ring.size()], ring[i]);
        const Vec3 after = inward(ring[i], ring[(i + 1) % ring.size()]);
        // The floor keeps a needle-sharp corner from shooting off.
        const Vec3 mitre = (before + after) / std::max(1 + glm::dot(before, after), 0.3f);
        moved.push_back(ring[i] + mitre * inset + Vec3(0, y, 0));
    }
    return moved;
}

/// A slab that stands on the outline, its edges cut back by `bevel`; `open` leaves out the underside.
Shape Slab(const Ring& outline, float height, float bevel, ModelOptions& options) {
    const Vec3 centre = Centre(outline);
    const bool open = options.Flag("open");
    Shape shape;
    // From the bottom up: the centre, the underside's edge, the foot and the top of the wall, the
    // lid's edge and the centre again. Height 2 with bevel 0.25 puts them at 0, 0, 0.25, 1.75, 2
    // and 2.
    if (!open) shape.rings.emplace_back(outline.size(), centre);
    if (!open && bevel > 0) shape.rings.push_back(Inset(outline, bevel, 0));
    // An inset of 0 only lifts the outline. An open slab has no lower bevel, so its wall starts at
    // the ground.
    shape.rings.push_back(Inset(outline, 0, open ? 0 : bevel));
    if (bevel > 0) shape.rings.push_back(Inset(outline, 0, height - bevel));
    shape.rings.push_back(Inset(outline, bevel, height));
    shape.rings.emplace_back(outline.size(), centre + Vec3(0, height, 0));
    return shape;
}

Shape Slab(const Ring& outline, ModelOptions& options) {
    const float height = options.Number("height", 1);
    return Slab(outline, height, options.Number("bevel", 0), options);
}

Shape Cylinder(ModelOptions& options, int detail) {
    // A profile of one point revolves into a single ring, which serves as the outline.
    return Slab(Revolve({{options.Number("radius", 1), 0}}, options, detail).rings.front(), options);
}

Shape Box(ModelOptions& options, int) {
    const Vec3 size = options.Vector("size", Vec3(1));
    // Read here because the corner cuts depend on it. A word can be taken only once, so the bevel
    // is then handed to the longer Slab.
    const float bevel = options.Number("bevel", 0);
    const float x = size.x / 2, z = size.z / 2;
    if (bevel <= 0) return Slab({{x, 0, z}, {x, 0, -z}, {-x, 0, -z}, {-x, 0, z}}, size.y, 0, options);
    // Corners are cut deeper than the lid's edges, so that the cut survives the lid's inset.
    const float cutX = x - 1.8f * bevel, cutZ = z - 1.8f * bevel;
    const Ring outline{{cutX, 0, z},   {x, 0, cutZ},   {x, 0, -cutZ}, {cutX, 0, -z},
                       {-cutX, 0, -z}, {-x, 0, -cutZ}, {-x, 0, cutZ}, {-cutX, 0, z}};
    return Slab(outline, size.y, bevel, options);
}

/// The statement's (x, z) points as a ring that runs clockwise from above, whichever way they were written.
Ring Outline(ModelOptions& options, int detail) {
    Ring ring;
    for (Vec4 point : Curved(options.Points(2, 3), true, options, detail)) ring.emplace_back(point.x, 0, point.y);
    float area = 0;
    // Sums to twice the signed area, which is positive when the ring goes from +z towards +x.
    for (size_t i = 0; i < ring.size(); ++i) area += glm::cross(ring[i], ring[(i + 1) % ring.size()]).y;
    if (area < 0) std::ranges::reverse(ring);
    return ring;
}

Shape Extrude(ModelOptions& options, int detail) { return Slab(Outline(options, detail), options); }

// The profile's x says how far a ring lies from the centre towards the outline, and its y scales
// the height. With `both`, the rings start at the centre of the underside and the pillow reaches
// from -height to height.
Shape Pillow(ModelOptions& options, int detail) {
    const Ring outline = Outline(options, detail);
    const Vec3 centre = Centre(outline);
    const float height = options.Number("height", 0);
    const int rings = options.Count("rings", 1) * detail;
    const bool both = options.Flag("both");
    std::vector<Vec2> profile;
    // `both` covers twice the angle, so it takes twice the steps to stay equally fine.
    AddArc(profile, {0, 0}, 1, both ? -kQuarterTurn : 0, kQuarterTurn, both ? 2 * rings : rings);
    Shape shape;
    for (Vec2 level : profile) {
        Ring& ring = shape.rings.emplace_back();
        for (Vec3 point : outline) ring.push_back(glm::mix(centre, point, level.x) + Vec3(0, level.y * height, 0));
    }
    return shape;
}

// Each path point is a position with its radius in w, so a curve smooths the radius too. No caps
// are added: an end closes only where its radius is 0.
Shape Tube(ModelOptions& options, int detail) {
    const std::vector<Vec4> path = Curved(options.Points(4, 2), false, options, detail);
    const int sides = options.Count("sides", 5) * detail;
    const float oval = options.Number("oval", 1);
    const auto heading = [&](size_t i) {
        // The direction between the two neighbours, which makes a ring halve the bend at its
        // point. An end uses itself in place of the missing neighbour.
        return glm::normalize(Vec3(path[std::min(i + 1, path.size() - 1)] - path[i > 0 ? i - 1 : 0]));
    };
    // Each ring takes its sideways axis from the ring before, so the tube never twists.
    Vec3 sideways = std::abs(heading(0).x) < 0.95f ? Vec3(1, 0, 0) : Vec3(0, 0, 1);
    Shape shape;
    for (size_t i = 0; i < path.size(); ++i) {
        const Vec3 across = glm::normalize(glm::cross(sideways, heading(i)));
        // What remains of the previous sideways axis once its part along the new heading is
        // removed.
        sideways = glm::cross(heading(i), across);
        Ring& ring = shape.rings.emplace_back();
        for (int side = 0; side < sides; ++side) {
            const Vec2 out = Round(side, sides) * path[i].w;
            ring.push_back(Vec3(path[i]) + sideways * out.x + across * out.y * oval);
        }
    }
    return shape;
}

}  // namespace

// An unknown keyword returns before any option is taken.
std::optional<Shape> MakeShape(std::string_view keyword, ModelOptions& options, int detail) {
    static constexpr std::pair<std::string_view, Shape (*)(ModelOptions&, int)> kMakers[] = {
        {"sphere", Sphere},   {"dome", Dome},     {"capsule", Capsule},   {"torus", Torus},
        {"cone", Cone},       {"lathe", Lathe},   {"cylinder", Cylinder}, {"box", Box},
        {"extrude", Extrude}, {"pillow", Pillow}, {"tube", Tube}};
    for (auto [name, make] : kMakers)
        if (name == keyword) return make(options, detail);
    return std::nullopt;
}
