#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/render/Lighting.h"
#include "platform/render/Material.h"
#include "platform/render/Quad.h"

class Camera;
struct Mesh;

/// What one camera sees in one frame, culled, batched and in drawing order: opaque meshes, the sky, shadows,
/// see-through meshes, then quads. It points into the scene, so it holds only until the engine steps again.
class SceneView {
public:
    /// One copy of a batch's mesh.
    struct Instance {
        /// The first three rows of its placement in the world.
        std::array<Vec4, 3> rows;
        Color materialColor;
        Color tint;
    };

    /// A mirroring placement makes a mesh's triangles wind the other way. See-through copies of both kinds, such as
    /// left and right wings, share a batch.
    enum class Winding : std::uint8_t { Plain, Mirrored, Mixed };

    /// One draw call.
    struct Batch {
        const std::shared_ptr<const Mesh>* mesh;
        const Material::Look* look;
        Material::Blend blend;
        Winding winding;
        std::uint32_t firstInstance;
        std::uint32_t instanceCount;
    };

    /// The camera's place and axes in the world.
    Vec3 Eye() const { return eye; }
    Vec3 Right() const { return right; }
    Vec3 Up() const { return up; }
    Vec3 Forward() const { return forward; }
    /// Whether any of that sphere or quad may be in the picture.
    bool Sees(Vec3 center, float radius) const;
    bool Sees(const Quad& quad) const;

    /// Each of the three drops what is out of the picture.
    void AddMesh(const std::shared_ptr<const Mesh>& mesh, const Material& material, const Mat4& placement, Color tint);
    /// A particle or a sprite: hidden by opaque meshes, and sorted with the other quads from back to front.
    void AddQuad(const Quad& quad);
    /// A quad on the ground, under everything see-through.
    void AddShadow(const Quad& quad);

    void Begin(const Camera& camera, float aspect);
    void Finish();

    const Mat4& ViewProjection() const { return viewProjection; }
    const Lighting& GetLighting() const { return lighting; }
    Color Background() const { return background; }
    std::span<const Instance> Instances() const { return instances; }
    std::span<const Batch> OpaqueBatches() const { return opaqueBatches; }
    std::span<const Batch> SeeThroughBatches() const { return seeThroughBatches; }
    std::span<const Quad> Sky() const { return sky; }
    std::span<const Quad> Shadows() const { return shadows; }
    std::span<const Quad* const> Quads() const { return sortedQuads; }
    int TriangleCount() const;

private:
    struct Item {
        Batch batch;
        Instance instance;
        float depth;
    };

    void AddSky(const Camera& camera);
    bool SeesBox(Vec3 center, const glm::mat3& halfAxes) const;
    void MakeBatches(std::span<const Item*> sorted, std::vector<Batch>& batches);

    Vec3 eye, right, up, forward;
    Mat4 viewProjection{1};
    std::array<Vec4, 6> planes;
    Lighting lighting;
    Color background;

    std::vector<Item> items;
    std::vector<const Item*> sortedItems;
    std::vector<Instance> instances;
    std::vector<Batch> opaqueBatches, seeThroughBatches;
    /// For each batch under way, the depth of its nearest or farthest mesh.
    std::vector<std::pair<float, Batch>> batchesByDepth;
    std::vector<Quad> sky, shadows, quads;
    std::vector<const Quad*> sortedQuads;
};
