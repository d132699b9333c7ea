#pragma once

#include "platform/device/Bitmap.h"
#include "platform/device/MeshPainter.h"
#include "platform/device/QuadPainter.h"
#include "platform/render/DrawList.h"

/// Turns draw lists into pictures with OpenGL ES 3. Scenes are drawn with multisampling; labels and the interface,
/// whose edges are smooth already, go on top without. It needs a `GlSurface`, and serves one engine.
class GlRenderer {
public:
    GlRenderer();

    /// Draws into a picture of the renderer's own.
    void Draw(const DrawList& list);
    /// Copies the last picture to the surface's back buffer.
    void Present() const;
    Bitmap ReadPicture() const;

    /// Of the last picture.
    int DrawCalls() const { return meshes.DrawCalls() + quads.DrawCalls(); }

private:
    /// Whole pixels from the lower left.
    struct Box {
        glm::ivec2 min, max;

        bool operator==(const Box&) const = default;
    };

    Box ToBox(const Rect& rect) const;
    void SetClip(const Box& box);
    void UseScreenSpace();
    /// The last screen quad that hides everything before it, if there is one.
    std::optional<std::size_t> FindCover(const DrawList& list);
    void DrawWorld(const DrawList& list);
    void DrawScene(const SceneView& view, const Rect& rect, const Box& box, Color background, const GlTarget& target);
    void DrawStage(const DrawList::Stage& stage);
    void DrawInterface(const DrawList& list, std::optional<std::size_t> cover);

    MeshPainter meshes;
    QuadPainter quads;
    GlTarget multisampled;
    GlTarget picture{0};
    GlTarget stagePicture{0};
    glm::ivec2 size{0};
    Box clip;
};
