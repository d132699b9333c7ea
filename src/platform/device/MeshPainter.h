#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>

#include "platform/device/GlObjects.h"
#include "platform/render/SceneView.h"

/// Draws a view's batches of meshes. It copies a mesh to the GPU when that is first drawn, and frees the copy once the
/// mesh is gone.
class MeshPainter {
public:
    MeshPainter();

    void BeginFrame();
    /// The camera, light and instances of the batches that follow.
    void SetView(const SceneView& view);
    void Draw(std::span<const SceneView::Batch> batches);

    /// Since the frame began.
    int DrawCalls() const { return drawCalls; }

private:
    struct Buffers {
        std::weak_ptr<const Mesh> source;
        GLuint vertexArray = 0;
        GLuint verticesAndIndices[2] = {};
    };

    bool UseLook(const SceneView::Batch& batch);
    const GlProgram& ProgramFor(const std::string& shader, bool cullsItself);
    GLuint TextureFor(const Sprite& sprite);
    void BindMesh(const std::shared_ptr<const Mesh>& mesh);
    void KeepRasteriserBusy(const SceneView::Batch& drawn);

    GLuint viewBuffer;
    GLuint instanceBuffer;
    GLuint whiteTexture = 0;
    std::map<std::string, GlProgram> programs, selfCullingPrograms;
    std::unordered_map<const Sprite*, GLuint> textures;
    std::unordered_map<const Mesh*, Buffers> meshes;
    bool softwareRenderer;
    std::size_t unflushedTriangles = 0;
    int drawCalls = 0;
};
