/*
 * Gathers what a camera sees and turns it into draw calls. `Begin` takes the camera's planes and
 * empties the lists, the Add calls drop what lies outside and queue the rest, and `Finish` sorts
 * and batches it, so they must run in that order. Sorting moves pointers into the queues, so
 * nothing may be added after `Finish`. Opaque and see-through batches share one instance array, in
 * which each batch has its own unbroken run.
 */
#include "platform/render/SceneView.h"

#include <algorithm>
#include <tuple>

#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Transform.h"

namespace {

/// The sky is a wall at this share of the far clip distance; the other lengths are in that distance.
constexpr float kSkyDistance = 0.95f;
constexpr float kHazeHeight = 0.25f;
constexpr float kSkyReach = 5;
/// How far into the fog a mesh keeps its finer shapes.
constexpr float kFineInFog = 6;

// Copies share a batch when look, mesh and blend agree. Winding separates only the opaque ones:
// see-through ones count as mixed here.
auto BatchKey(const SceneView::Batch& batch) {
    return std::tuple(reinterpret_cast<std::uintptr_t>(batch.look), reinterpret_cast<std::uintptr_t>(batch.mesh->get()),
                      batch.blend, batch.blend == Material::Blend::Opaque ? batch.winding : SceneView::Winding::Mixed);
}

Vec3 CenterOf(const Quad& quad) { return (quad.corners[0].position + quad.corners[2].position) * 0.5f; }

}  // namespace

void SceneView::Begin(const Camera& camera, float aspect) {
    const Transform& transform = camera.GetTransform();
    eye = transform.Position();
    right = transform.Right();
    up = transform.Up();
    forward = transform.Forward();
    viewProjection = camera.ViewProjection(aspect);
    lighting = camera.lighting;
    // On a stage the sun's direction is relative to the camera. Only this view's copy is turned.
    if (camera.OnStage()) lighting.sunDirection = transform.Rotation() * lighting.sunDirection;
    background = camera.background;

    const Mat4 rows = glm::transpose(viewProjection);
    for (int i = 0; i < 6; ++i) {
        // The visible volume is -w <= x, y, z <= w, so each plane is the last row plus or minus
        // another: i = 3 gives w - y >= 0. Dividing by the normal's length makes the dot products
        // below distances.
        const Vec4 plane = i % 2 == 0 ? rows[3] + rows[i / 2] : rows[3] - rows[i / 2];
        planes[i] = plane / glm::length(Vec3(plane));
    }
    items.clear();
    shadows.clear();
    quads.clear();
    sky.clear();
    if (!camera.OnStage() && !camera.orthographic && camera.zenith.a > 0) AddSky(camera);
}

void SceneView::AddSky(const Camera& camera) {
    const float distance = camera.farClip * kSkyDistance;
    const Vec3 ahead = Normalized(Vec3(forward.x, 0, forward.z)) * distance;
    const auto addBand = [&](float bottom, float top, float bottomAlpha) {
        Quad band =
            Quad::Around(eye + ahead + kUp * distance * (bottom + top) / 2.0f, glm::cross(kUp, ahead) * kSkyReach,
                         kUp * distance * (top - bottom) / 2.0f, nullptr, camera.zenith);
        band.corners[0].color.a = band.corners[3].color.a = bottomAlpha;
        if (Sees(band)) sky.push_back(band);
    };
    // With a `farClip` of 100 the wall stands 95 away, the haze rises from eye level to 23.75, and
    // the upper band goes on to 475.
    addBand(0, kHazeHeight, 0);
    addBand(kHazeHeight, kSkyReach, camera.zenith.a);
}

bool SceneView::Sees(Vec3 center, float radius) const {
    return std::ranges::all_of(planes, [&](Vec4 plane) { return glm::dot(plane, Vec4(center, 1)) >= -radius; });
}

bool SceneView::Sees(const Quad& quad) const {
    // Dropped only when all four corners lie beyond the same plane, so a quad that fills the
    // picture with its corners outside is kept.
    return std::ranges::all_of(planes, [&](Vec4 plane) {
        return std::ranges::any_of(quad.corners,
                                   [&](const Quad::Corner& c) { return glm::dot(plane, Vec4(c.position, 1)) >= 0; });
    });
}

bool SceneView::SeesBox(Vec3 center, const glm::mat3& halfAxes) const {
    return std::ranges::all_of(planes, [&](Vec4 plane) {
        // Each half axis measured along the plane's normal; their sum is how far the box reaches
        // towards the plane. Against a plane facing along x, a box with half sizes 2, 1, 1 reaches
        // 2, so it is kept until its centre is more than 2 outside.
        const Vec3 reach = glm::abs(Vec3(plane) * halfAxes);
        return glm::dot(plane, Vec4(center, 1)) >= -(reach.x + reach.y + reach.z);
    });
}

void SceneView::AddMesh(const std::shared_ptr<const Mesh>& mesh, const Material& material, const Mat4& placement,
                        Color tint) {
    const Vec3 center = placement * Vec4(mesh->bounds.Center(), 1);
    const Vec3 half = mesh->bounds.Size() * 0.5f;
    const glm::mat3 axes(placement);
    if (!SeesBox(center, {axes[0] * half.x, axes[1] * half.y, axes[2] * half.z})) return;
    if (tint.a <= 0 || axes == glm::mat3(0) || mesh->indices.empty()) return;

    const Material::Look& look = material.GetLook();
    const bool fading = look.blend == Material::Blend::Opaque && tint.a * material.MainColor().a < 1;
    const Material::Blend blend = fading ? Material::Blend::Alpha : look.blend;
    const float depth = glm::dot(center - eye, forward);
    const auto& shown = mesh->distant && depth > lighting.fogStart + kFineInFog ? mesh->distant : mesh;

    // The mirror image with its x axis negated is the same shape in the same place, and lets a
    // left and a right wing share one mesh.
    const bool flipped = shown->mirrorImage && blend != Material::Blend::Opaque;
    const Mat4 rows =
        glm::transpose(Mat4(flipped ? -placement[0] : placement[0], placement[1], placement[2], placement[3]));
    // Negating x reverses the winding once more, so a mirroring placement that is also flipped
    // counts as plain.
    const Winding winding = (glm::determinant(axes) < 0) != flipped ? Winding::Mirrored : Winding::Plain;
    // The batch keeps the addresses of the caller's mesh pointer and of the look, not copies, so
    // both must outlast this view's contents.
    items.push_back({.batch = {flipped ? &shown->mirrorImage : &shown, &look, blend, winding},
                     .instance = {{rows[0], rows[1], rows[2]}, material.MainColor(), tint},
                     .depth = depth});
}

void SceneView::AddQuad(const Quad& quad) {
    if (Sees(quad)) quads.push_back(quad);
}

void SceneView::AddShadow(const Quad& quad) {
    if (Sees(quad)) shadows.push_back(quad);
}

void SceneView::Finish() {
    // Opaque meshes go from front to back, so that what they hide is never shaded; see-through ones the other way.
    for (Item& item : items) {
        // Ascending order then serves both kinds: depths 10 and 30 become -10 and -30, and the
        // farther comes first.
        if (item.batch.blend != Material::Blend::Opaque) item.depth = -item.depth;
    }
    sortedItems.clear();
    for (const Item& item : items) sortedItems.push_back(&item);
    const auto seeThrough = std::partition(sortedItems.begin(), sortedItems.end(), [](const Item* item) {
        return item->batch.blend == Material::Blend::Opaque;
    });
    instances.clear();
    MakeBatches({sortedItems.begin(), seeThrough}, opaqueBatches);
    MakeBatches({seeThrough, sortedItems.end()}, seeThroughBatches);

    sortedQuads.clear();
    for (const Quad& quad : quads) sortedQuads.push_back(&quad);
    std::ranges::sort(sortedQuads, {},
                      [&](const Quad* quad) { return std::pair(-glm::dot(CenterOf(*quad), forward), quad); });
}

// Meshes are in order within a batch and batches by their first mesh. A strict order among see-through meshes would
// cost a draw call for every wing, and faint things that cross in the wrong order are not noticed.
void SceneView::MakeBatches(std::span<const Item*> sorted, std::vector<Batch>& batches) {
    // The address settles ties in the order of adding, so copies at equal depth do not swap places
    // at random.
    std::ranges::sort(sorted, {},
                      [](const Item* item) { return std::tuple(BatchKey(item->batch), item->depth, item); });

    batchesByDepth.clear();
    for (const Item* item : sorted) {
        if (batchesByDepth.empty() || BatchKey(batchesByDepth.back().second) != BatchKey(item->batch)) {
            batchesByDepth.emplace_back(item->depth, item->batch).second.firstInstance = instances.size();
        }
        Batch& batch = batchesByDepth.back().second;
        ++batch.instanceCount;
        // Only see-through copies can differ here, and a batch once mixed stays mixed.
        if (batch.winding != item->batch.winding) batch.winding = Winding::Mixed;
        instances.push_back(item->instance);
    }
    // Only the batches move; `firstInstance` still leads each to its instances. False sorts before
    // true, so a backdrop at depth 3 follows a mesh at depth 50.
    std::ranges::sort(batchesByDepth, {}, [](const std::pair<float, Batch>& entry) {
        return std::tuple(entry.second.look->backdrop, entry.first, entry.second.firstInstance);
    });

    batches.clear();
    for (const auto& [depth, batch] : batchesByDepth) batches.push_back(batch);
}

int SceneView::TriangleCount() const {
    std::size_t count = 2 * (shadows.size() + quads.size());
    for (const Item& item : items) count += (*item.batch.mesh)->indices.size() / 3;
    return static_cast<int>(count);
}
