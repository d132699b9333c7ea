/*
 * Draws a frame back to front into an offscreen picture, which is then blitted to the window or
 * read back. Draw first sets the size, clip and projection that the later steps rely on, then
 * looks for a screen quad that hides what precedes it, and leaves out the world and the stages
 * under that quad. Scenes pass through the multisampled target and are resolved from there, while
 * labels and interface quads go straight into the picture. Quads wait in a batch, so they must be
 * flushed before the scissor, framebuffer or depth test changes.
 */
#include "platform/device/GlRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

namespace {

constexpr int kSamples = 4;

/// Whether the quad is an upright rectangle over all of `rect`.
bool Covers(const Quad& quad, const Rect& rect) {
    // One bit for each corner of `rect`. For a rect from (0, 0) to (800, 600), a quad corner at
    // (800, 0) is high in x only and sets bit 1, and (800, 600) sets bit 3. Half a pixel of slack
    // absorbs rounding.
    unsigned cornersBeyond = 0;
    for (const Quad::Corner& corner : quad.corners) {
        const glm::bvec2 low = glm::lessThan(Vec2(corner.position), rect.min + 0.5f);
        const glm::bvec2 high = glm::greaterThan(Vec2(corner.position), rect.max - 0.5f);
        if ((low.x || high.x) && (low.y || high.y)) cornersBeyond |= 1u << (high.x + 2 * high.y);
    }
    return cornersBeyond == 0b1111;
}

void Clear(Color color, GLbitfield buffers) {
    // glClear obeys the depth mask, and both painters may have left it off.
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(buffers);
}

}  // namespace

GlRenderer::GlRenderer() : multisampled(kSamples) {
    // Colours arrive premultiplied, so a source with an alpha of 0 is simply added to what is
    // there.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

void GlRenderer::Draw(const DrawList& list) {
    size = list.Screen().Size();
    multisampled.Resize(size);
    picture.Resize(size);
    meshes.BeginFrame();
    quads.BeginFrame(size);
    // No GL call is needed here, since the scissor test is off in a new context and the end of
    // each Draw turns it off again.
    clip = ToBox(list.Screen());
    UseScreenSpace();

    const std::optional<std::size_t> cover = FindCover(list);
    if (!cover) DrawWorld(list);
    DrawInterface(list, cover);
    // Draws the quads still waiting, and turns the scissor test off so that it cannot cut
    // Present's blit or the next frame's clear.
    SetClip(ToBox(list.Screen()));
}

GlRenderer::Box GlRenderer::ToBox(const Rect& rect) const {
    const auto pixel = [&](Vec2 point) { return glm::ivec2(glm::clamp(glm::round(point), Vec2(0), Vec2(size))); };
    // An inverted rect becomes an empty box: x from 30 to 20 gives 30 to 30. glScissor would
    // reject the negative width.
    return {pixel(rect.min), pixel(glm::max(rect.min, rect.max))};
}

void GlRenderer::SetClip(const Box& box) {
    // The waiting quads were added under the old clip.
    quads.Flush();
    clip = box;
    if (box == Box{{0, 0}, size}) return glDisable(GL_SCISSOR_TEST);
    glEnable(GL_SCISSOR_TEST);
    glScissor(box.min.x, box.min.y, box.max.x - box.min.x, box.max.y - box.min.y);
}

void GlRenderer::UseScreenSpace() {
    glBindFramebuffer(GL_FRAMEBUFFER, picture.Framebuffer());
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_DEPTH_TEST);
    Mat4 projection = glm::ortho<float>(0, size.x, 0, size.y);
    // Drops z, so that no quad is clipped for its depth. Otherwise a z of 5 would land at -5,
    // outside the range from -1 to 1.
    projection[2] = Vec4(0);
    quads.SetProjection(projection, size);
}

std::optional<std::size_t> GlRenderer::FindCover(const DrawList& list) {
    // Searches from the top, because the last cover hides the most. IsOpaque measures with the
    // current projection, so screen space has to be set by now.
    for (std::size_t i = list.ScreenQuads().size(); i-- > 0;) {
        const auto& [quad, quadClip] = list.ScreenQuads()[i];
        if (Covers(quad, list.Screen()) && ToBox(quadClip) == ToBox(list.Screen()) && quads.IsOpaque(quad)) return i;
    }
    return std::nullopt;
}

void GlRenderer::DrawWorld(const DrawList& list) {
    const SceneView* world = list.World();
    if (!world) return Clear(kBlack, GL_COLOR_BUFFER_BIT);

    DrawScene(*world, list.Screen(), ToBox(list.Screen()), world->Background().WithAlpha(1), picture);
    quads.SetProjection(world->ViewProjection(), size);
    // DrawScene has returned to the resolved picture with the depth test off, so labels follow the
    // world's camera but are not hidden by its meshes.
    for (const Quad& label : list.Labels()) quads.Add(label);
    quads.Flush();
    UseScreenSpace();
}

void GlRenderer::DrawScene(const SceneView& view, const Rect& rect, const Box& box, Color background,
                           const GlTarget& target) {
    // This flushes into the framebuffer that is still bound, so it has to come before the next
    // bind. The new scissor also limits the clear and the blit.
    SetClip(box);
    glBindFramebuffer(GL_FRAMEBUFFER, multisampled.Framebuffer());
    const glm::ivec2 corner = glm::round(rect.min), extent = glm::round(rect.Size());
    // The viewport takes the unclipped rect, so a stage that is partly off screen keeps its
    // proportions. With x from -100 to 300 it starts at -100 and is 400 wide, and the scissor cuts
    // the rest.
    glViewport(corner.x, corner.y, extent.x, extent.y);
    glEnable(GL_DEPTH_TEST);
    Clear(background, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    meshes.SetView(view);
    quads.SetProjection(view.ViewProjection(), rect.Size());
    // Opaque meshes fill the depth buffer first, so the sky costs nothing where they hide it. Each
    // flush keeps the quads in order with the meshes around them.
    meshes.Draw(view.OpaqueBatches());
    for (const Quad& band : view.Sky()) quads.Add(band);
    for (const Quad& shadow : view.Shadows()) quads.Add(shadow);
    quads.Flush();
    meshes.Draw(view.SeeThroughBatches());
    for (const Quad* quad : view.Quads()) quads.Add(*quad);
    quads.Flush();

    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.Framebuffer());
    // ES 3 resolves multisampling only between identical rectangles, so the target uses the same
    // pixel positions.
    glBlitFramebuffer(box.min.x, box.min.y, box.max.x, box.max.y, box.min.x, box.min.y, box.max.x, box.max.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    UseScreenSpace();
}

void GlRenderer::DrawStage(const DrawList::Stage& stage) {
    const Box box = ToBox({glm::max(stage.rect.min, stage.clip.min), glm::min(stage.rect.max, stage.clip.max)});
    quads.Flush();
    stagePicture.Resize(size);
    DrawScene(stage.view, stage.rect, box, Color{}, stagePicture);

    const Rect shown{box.min, box.max};
    Quad quad = Quad::Around({shown.Center(), 0}, kRight * shown.Size().x / 2.0f, kUp * shown.Size().y / 2.0f, nullptr,
                             kWhite.WithAlpha(stage.opacity));
    // The stage's picture is as large as the screen, so a corner at x 200 of 800 reads u 0.25, the
    // very pixel that was drawn there.
    for (Quad::Corner& corner : quad.corners) corner.uv = Vec2(corner.position) / Vec2(size);
    quads.DrawTextured(quad, stagePicture.Texture());
}

void GlRenderer::DrawInterface(const DrawList& list, std::optional<std::size_t> cover) {
    std::size_t nextQuad = cover.value_or(0);
    const auto drawQuadsUpTo = [&](std::size_t end) {
        for (; nextQuad < end; ++nextQuad) {
            const auto& [quad, quadClip] = list.ScreenQuads()[nextQuad];
            // Compared with the clip in force, not the previous quad's, because DrawStage leaves
            // its own behind. Equal clips share a batch.
            if (const Box box = ToBox(quadClip); box != clip) SetClip(box);
            quads.Add(quad);
        }
    };
    for (std::size_t i = 0; i < list.StageCount(); ++i) {
        const DrawList::Stage& stage = list.StageAt(i);
        // With the cover at 5, a stage with 5 quads behind it lies under the cover, and one with 6
        // lies above. Stages have to come in rising order of `quadsBehind`, since `nextQuad` never
        // goes back.
        if (cover && stage.quadsBehind <= *cover) continue;
        drawQuadsUpTo(stage.quadsBehind);
        DrawStage(stage);
    }
    drawQuadsUpTo(list.ScreenQuads().size());
}

void GlRenderer::Present() const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, picture.Framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Bitmap GlRenderer::ReadPicture() const {
    Bitmap bitmap(size.x, size.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, picture.Framebuffer());
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // GL's rows run from the bottom.
    for (int y = 0; y < size.y / 2; ++y) {
        // An odd middle row stays put: of 5 rows, 0 swaps with 4 and 1 with 3.
        std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + size.x, &bitmap.At(0, size.y - 1 - y));
    }
    return bitmap;
}
