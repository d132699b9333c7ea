/*
 * Builds models on first use and keeps them in static caches. Load passes each mesh that
 * BuildModel yields through Share, which hands back an equal mesh if one is already known.
 * LoadMesh flattens the loaded parts into one mesh and shares that too, while AddModel turns the
 * same parts into scene objects.
 */
#include "platform/model/Models.h"

#include <map>

#include <fmt/format.h>

#include "platform/assets/Assets.h"
#include "platform/core/Log.h"
#include "platform/model/ModelBuilder.h"
#include "platform/model/ModelText.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"

namespace {

template <class Value>
using ByName = std::map<std::string, Value, std::less<>>;

bool Same(const Vertex& a, const Vertex& b) {
    return a.position == b.position && a.normal == b.normal && a.color == b.color && a.uv == b.uv && a.glow == b.glow;
}

// Compares corner by corner through the indices, so the vertices may be stored in a different
// order. Reflection reverses a triangle's winding, hence the swap: corners 3, 4 and 5 of `a` are
// held against 3, 5 and 4 of `b`.
bool MirrorImages(const Mesh& a, const Mesh& b) {
    constexpr float kTolerance = 1e-4f;
    const auto mirrors = [](Vec3 p, Vec3 q) { return glm::distance(Vec3(-p.x, p.y, p.z), q) < kTolerance; };
    if (a.indices.size() != b.indices.size()) return false;
    for (std::size_t i = 0; i < a.indices.size(); ++i) {
        // Each triangle's last two corners have changed places.
        const Vertex &p = a.vertices[a.indices[i]], &q = b.vertices[b.indices[i / 3 * 3 + (3 - i % 3) % 3]];
        if (!mirrors(p.position, q.position) || !mirrors(p.normal, q.normal)) return false;
        if (p.color != q.color || p.uv != q.uv || p.glow != q.glow) return false;
    }
    return true;
}

std::shared_ptr<const Mesh> Share(Mesh mesh, Mesh distant = {}) {
    static std::vector<std::shared_ptr<const Mesh>> meshes;
    for (const auto& known : meshes) {
        if (known->indices == mesh.indices && std::ranges::equal(known->vertices, mesh.vertices, Same)) return known;
        // The search goes on after a mirror image is found, since an equal mesh may still follow
        // and is preferred.
        if (!mesh.mirrorImage && MirrorImages(*known, mesh)) mesh.mirrorImage = known;
    }
    mesh.ComputeBounds();
    // A distant mesh is kept only if it has fewer indices. This call may append to `meshes`, so it
    // has to stay outside the loop above.
    if (!distant.indices.empty() && distant.indices.size() < mesh.indices.size())
        mesh.distant = Share(std::move(distant));
    return meshes.emplace_back(std::make_shared<const Mesh>(std::move(mesh)));
}

std::optional<std::string> ReadModel(const std::string& name) {
    return Assets::TryRead(fmt::format("models/{}.model", name));
}

// A part without a distant mesh contributes its full one. Indices are shifted by the vertices
// already merged: after a part with 24 vertices, the next part's index 0 becomes 24.
Mesh Merged(const Model& model, bool distant) {
    Mesh merged;
    for (const ModelPart& part : model.parts) {
        const Mesh& mesh = distant && part.mesh->distant ? *part.mesh->distant : *part.mesh;
        const auto first = static_cast<std::uint32_t>(merged.vertices.size());
        for (const Vertex& vertex : mesh.vertices) merged.vertices.emplace_back(vertex).position += part.pivot;
        for (std::uint32_t index : mesh.indices) merged.indices.push_back(first + index);
    }
    return merged;
}

}  // namespace

namespace Models {

const Model& Load(std::string_view name) {
    static ByName<Model> models;
    if (const auto found = models.find(name); found != models.end()) return found->second;

    // The entry is made before building, so a model that fails stays cached as empty and is logged
    // once. Map entries do not move, which keeps returned references valid.
    Model& model = models[std::string(name)];
    try {
        for (auto& [part, mesh, distant] : BuildModel(std::string(name), ReadModel)) {
            model.parts.emplace_back(std::move(part)).mesh = Share(std::move(mesh), std::move(distant));
        }
    } catch (const ModelError& error) {
        Log::Error(error.what());
    }
    return model;
}

std::shared_ptr<const Mesh> LoadMesh(std::string_view name) {
    static ByName<std::shared_ptr<const Mesh>> meshes;
    if (const auto found = meshes.find(name); found != meshes.end()) return found->second;
    const Model& model = Load(name);
    return meshes[std::string(name)] = Share(Merged(model, false), Merged(model, true));
}

}  // namespace Models

void AddModel(SceneObject& parent, std::string_view name) {
    const std::vector<ModelPart>& parts = Models::Load(name).parts;
    std::vector<SceneObject*> objects;
    for (const ModelPart& part : parts) {
        SceneObject& object = (part.parent ? *objects[*part.parent] : parent).AddChild(part.name);
        // Pivots are in the model's space but the position is relative to the parent: a pivot at
        // height 3 under one at height 2 gives 1.
        object.GetTransform().SetLocalPosition(part.pivot - (part.parent ? parts[*part.parent].pivot : Vec3(0)));
        object.Add<MeshRenderer>(part.mesh,
                                 part.material.empty() ? Material::Default() : Material::Load(part.material));
        objects.push_back(&object);
    }
}
