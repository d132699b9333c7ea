/*
 * Draws instanced batches of meshes, and builds programs, textures and vertex arrays when a batch
 * first needs them. A frame runs BeginFrame, then SetView before the Draw calls of each view,
 * because Draw reads instances by their index in the buffer that SetView filled. Look state
 * changes only where neighbouring batches differ, while winding, mesh and instance attributes are
 * set for each batch. Vertex arrays are found by the mesh's address and dropped once the mesh has
 * expired; programs and textures are kept.
 */
#include "platform/device/MeshPainter.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/device/Bitmap.h"
#include "platform/render/Mesh.h"
#include "platform/render/Sprite.h"

namespace {

/// The block `View` of assets/shaders/mesh.glsl.
struct ViewBlock {
    // Each three-part vector shares a Vec4 with a scalar, so the members lie back to back and can
    // be uploaded in one copy. Their order has to match the shader's.
    Mat4 viewProjection;
    Vec4 eyeAndTime;
    Vec4 sunDirectionAndFogStart;
    Color sunAndFogSlope;
    Color sky, ground, rim, fog;
};

/// A vertex as the shaders read it.
struct GpuVertex {
    Vec3 position;
    Vec4 normalAndGlow;
    Color color;
    Vec2 uv;
};

// Attributes 0 to 3 carry the vertex. An instance is handed over as whole Vec4s, so its size has
// to be a multiple of 16 bytes: 80 bytes would make 5 attributes.
constexpr GLuint kFirstInstanceAttribute = 4;
constexpr GLuint kInstanceAttributes = sizeof(SceneView::Instance) / sizeof(Vec4);
/// Texels for each unit of a sprite that a material uses.
constexpr float kTextureScale = 2;
/// The shaders' clock starts again after this many seconds, before a float gets too coarse for it.
constexpr double kClockPeriod = 3600;
/// Measured: fewer cost more in waking threads than they gain.
constexpr std::size_t kTrianglesPerFlush = 14000;

bool IsSoftwareRenderer() {
    // llvmpipe is Mesa's software rasteriser. The query needs a current context.
    return std::string_view(reinterpret_cast<const char*>(glGetString(GL_RENDERER))).starts_with("llvmpipe");
}

void SetCapability(GLenum capability, bool on) { (on ? glEnable : glDisable)(capability); }

/// GL culls by one winding for a whole call, so the shader has to drop the back faces of such a batch.
bool CullsItself(const SceneView::Batch& batch) {
    return batch.winding == SceneView::Winding::Mixed && !batch.look->twoSided;
}

// Records the attributes and the index buffer in whichever vertex array is bound, so the caller
// has to bind the mesh's own first.
void Upload(const Mesh& mesh, const GLuint (&buffers)[2]) {
    std::vector<GpuVertex> vertices;
    vertices.reserve(mesh.vertices.size());
    for (const Vertex& v : mesh.vertices) vertices.push_back({v.position, {v.normal, v.glow}, v.color, v.uv});

    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    FillGlBuffer(GL_ARRAY_BUFFER, vertices, GL_STATIC_DRAW);
    SetGlAttribute(0, 3, sizeof(GpuVertex), offsetof(GpuVertex, position));
    SetGlAttribute(1, 4, sizeof(GpuVertex), offsetof(GpuVertex, normalAndGlow));
    SetGlAttribute(2, 4, sizeof(GpuVertex), offsetof(GpuVertex, color));
    SetGlAttribute(3, 2, sizeof(GpuVertex), offsetof(GpuVertex, uv));
    // Moves these attributes on once per instance instead of once per vertex. The vertex array
    // remembers the divisor, while Draw sets the pointers anew for each batch.
    for (GLuint i = 0; i < kInstanceAttributes; ++i) glVertexAttribDivisor(kFirstInstanceAttribute + i, 1);

    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    FillGlBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices, GL_STATIC_DRAW);
}

}  // namespace

MeshPainter::MeshPainter()
    : viewBuffer(MakeGlBuffer()), instanceBuffer(MakeGlBuffer()), softwareRenderer(IsSoftwareRenderer()) {
    const Bitmap::Pixel white{255, 255, 255, 255};
    // Bound for looks without a texture. One repeated white texel reads the same at any uv, so
    // they need no shader of their own.
    whiteTexture = MakeGlTexture({1, 1}, &white, GL_REPEAT);
}

void MeshPainter::BeginFrame() {
    drawCalls = 0;
    unflushedTriangles = 0;
    // This comes before any drawing, because a new mesh may have the address of one that is gone.
    std::erase_if(meshes, [](const auto& entry) {
        const Buffers& buffers = entry.second;
        if (!buffers.source.expired()) return false;
        glDeleteVertexArrays(1, &buffers.vertexArray);
        glDeleteBuffers(2, buffers.verticesAndIndices);
        return true;
    });
}

void MeshPainter::SetView(const SceneView& view) {
    const Lighting& light = view.GetLighting();
    // The fog slope is 1 / (end - start), so fog from 20 to 70 gives 0.02. The floor of 0.01 keeps
    // equal distances from dividing by zero and caps the slope at 100.
    const ViewBlock block{view.ViewProjection(),
                          {view.Eye(), std::fmod(Time::Now(), kClockPeriod)},
                          {Normalized(light.sunDirection), light.fogStart},
                          light.sun.WithAlpha(1 / std::max(light.fogEnd - light.fogStart, 0.01f)),
                          light.sky,
                          light.ground,
                          light.rim,
                          light.fog};
    // This also binds the buffer to the general uniform target, which the next call fills.
    // Replacing the whole storage lets the driver keep the old contents for draws of an earlier
    // view that are still pending.
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, viewBuffer);
    glBufferData(GL_UNIFORM_BUFFER, sizeof(block), &block, GL_STREAM_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    FillGlBuffer(GL_ARRAY_BUFFER, view.Instances(), GL_STREAM_DRAW);
}

void MeshPainter::Draw(std::span<const SceneView::Batch> batches) {
    // Starts empty on each call, because the quad painter sets its own program, blending and
    // culling between calls.
    const SceneView::Batch* previous = nullptr;
    for (const SceneView::Batch& batch : batches) {
        if (!previous || previous->look != batch.look || previous->blend != batch.blend ||
            CullsItself(*previous) != CullsItself(batch)) {
            // UseLook gives up before it sets any state, so after a skipped batch `previous` still
            // describes what is in force.
            if (!UseLook(batch)) continue;
        }
        previous = &batch;
        // Front faces wind clockwise, and a mirrored transform turns them round. A mixed batch
        // also gets GL_CW, with GL's culling off.
        glFrontFace(batch.winding == SceneView::Winding::Mirrored ? GL_CCW : GL_CW);
        BindMesh(*batch.mesh);

        constexpr std::size_t kStride = sizeof(SceneView::Instance);
        // BindMesh may have left a vertex buffer bound, and the pointers below refer to the buffer
        // bound now.
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
        for (GLuint i = 0; i < kInstanceAttributes; ++i) {
            // ES 3.0 has no first-instance argument, so the pointers move instead. With a stride
            // of 80 bytes, a batch that starts at instance 10 reads its third Vec4 from 800 + 32 =
            // 832. The mesh's vertex array stores them, so BindMesh has to come first.
            SetGlAttribute(kFirstInstanceAttribute + i, 4, kStride, batch.firstInstance * kStride + i * sizeof(Vec4));
        }
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>((*batch.mesh)->indices.size()), GL_UNSIGNED_INT,
                                nullptr, static_cast<GLsizei>(batch.instanceCount));
        ++drawCalls;
        if (softwareRenderer) KeepRasteriserBusy(batch);
    }
}

// The software renderer places the vertices on this thread, and its other threads wait for a flush before they fill
// any pixel. A phone's GPU would pay for each flush by storing and loading the whole picture.
void MeshPainter::KeepRasteriserBusy(const SceneView::Batch& drawn) {
    // A mesh of 300 indices drawn 50 times adds 5000 triangles. The third such batch reaches
    // 15000, which flushes and starts the count from zero.
    unflushedTriangles += (*drawn.mesh)->indices.size() / 3 * drawn.instanceCount;
    if (unflushedTriangles < kTrianglesPerFlush) return;
    unflushedTriangles = 0;
    glFlush();
}

bool MeshPainter::UseLook(const SceneView::Batch& batch) {
    const Material::Look& look = *batch.look;
    const GlProgram& program = ProgramFor(look.shader, CullsItself(batch));
    if (!program) return false;

    glUseProgram(program.Id());
    SetCapability(GL_BLEND, batch.blend != Material::Blend::Opaque);
    SetCapability(GL_CULL_FACE, !look.twoSided && !CullsItself(batch));
    // Blending goes by the batch but depth writing by the material. An opaque material in a
    // blended batch still writes depth, and so hides what is drawn behind it later.
    glDepthMask(look.blend == Material::Blend::Opaque);
    glBindTexture(GL_TEXTURE_2D, look.texture ? TextureFor(*look.texture) : whiteTexture);

    // The blend function stays the same for additive batches; only this uniform tells them apart.
    // A source alpha of 0 leaves the picture beneath at full weight.
    glUniform1f(program.Uniform("coverage"), batch.blend == Material::Blend::Additive ? 0 : 1);
    glUniform1i(program.Uniform("twoSided"), look.twoSided);
    glUniform4f(program.Uniform("textureTransform"), look.textureScale.x, look.textureScale.y, look.textureOffset.x,
                look.textureOffset.y);
    for (const auto& [name, location] : program.Uniforms()) {
        if (!name.starts_with('_')) continue;
        const auto parameter = std::ranges::find(look.parameters, name, &Material::Parameter::name);
        // A uniform keeps its value between draws, so a parameter that this look lacks is set to
        // zero, or the previous look's value would remain.
        const Vec4 value = parameter == look.parameters.end() ? Vec4(0) : parameter->value;
        glUniform4fv(location, 1, &value.x);
    }
    return true;
}

const GlProgram& MeshPainter::ProgramFor(const std::string& shader, bool cullsItself) {
    auto& known = cullsItself ? selfCullingPrograms : programs;
    if (const auto found = known.find(shader); found != known.end()) return found->second;
    // A program that failed to build is kept as well, so it is tried once and UseLook then turns
    // its batches away. References into a std::map survive later insertions, so the result may be
    // held.
    return known.emplace(shader, GlProgram({"mesh", shader}, cullsItself ? "#define CULLS_ITSELF\n" : ""))
        .first->second;
}

GLuint MeshPainter::TextureFor(const Sprite& sprite) {
    // Found by address and painted once, so later changes to a sprite do not show here.
    GLuint& texture = textures[&sprite];
    if (texture != 0) return texture;

    // Rounded up to whole texels: 32.4 units become 64.8 and then 65.
    const glm::ivec2 size = glm::ceil(sprite.Size() * kTextureScale);
    Bitmap picture = Bitmap::Of(sprite, size.x, size.y);
    // Has to precede the mipmaps. Averaging colours that are not premultiplied would bleed the
    // colour of transparent texels into the edges.
    picture.Premultiply();
    texture = MakeGlTexture(size, picture.pixels.data(), GL_REPEAT);
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    return texture;
}

void MeshPainter::BindMesh(const std::shared_ptr<const Mesh>& mesh) {
    Buffers& buffers = meshes[mesh.get()];
    if (buffers.vertexArray != 0) return glBindVertexArray(buffers.vertexArray);

    // A weak pointer, so that the copy on the GPU does not keep the mesh alive and BeginFrame can
    // tell when it is gone.
    buffers.source = mesh;
    glGenVertexArrays(1, &buffers.vertexArray);
    glGenBuffers(2, buffers.verticesAndIndices);
    glBindVertexArray(buffers.vertexArray);
    Upload(*mesh, buffers.verticesAndIndices);
}
