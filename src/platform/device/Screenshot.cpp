/*
 * Draws the engine's current draw list on an offscreen GL surface and reads the result back as a
 * bitmap, or times the drawing. Both go through the one OffscreenDisplay that the engine holds,
 * and so share its renderer.
 */
#include "platform/device/Screenshot.h"

#include <chrono>

#include "platform/device/GlRenderer.h"
#include "platform/device/GlSurface.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/Engine.h"

namespace {

struct OffscreenDisplay final : System {
    // Stands before the renderer because members are built in this order and destroyed in reverse.
    GlSurface surface{GlSurface::Kind::Offscreen, "", {1, 1}};
    GlRenderer renderer;
};

}  // namespace

namespace Screenshot {

Bitmap Take() {
    GlRenderer& renderer = Engine::Get<OffscreenDisplay>().renderer;
    renderer.Draw(Engine::Get<RenderSystem>().BuildDrawList());
    return renderer.ReadPicture();
}

void Save(const std::filesystem::path& file) { Take().SavePng(file); }

Cost Measure() {
    GlRenderer& renderer = Engine::Get<OffscreenDisplay>().renderer;
    const auto start = std::chrono::steady_clock::now();
    const DrawList& list = Engine::Get<RenderSystem>().BuildDrawList();
    renderer.Draw(list);
    // GL may still be working when Draw returns; waiting here brings that work into the measured
    // time.
    glFinish();
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;

    int triangles = list.World() ? list.World()->TriangleCount() : 0;
    for (std::size_t i = 0; i < list.StageCount(); ++i) triangles += list.StageAt(i).view.TriangleCount();
    return {elapsed.count(), renderer.DrawCalls(), triangles};
}

}  // namespace Screenshot
