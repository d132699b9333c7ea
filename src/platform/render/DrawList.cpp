/*
 * Gathers a frame's picture and drops early what could not be seen. Begin has to come first,
 * because it settles whether there is a world, and AddLabel tests against that world's view.
 * Stages and screen quads lie in separate lists, and a count of quads in each stage keeps their
 * common order. Lists are emptied without giving up their storage.
 */
#include "platform/render/DrawList.h"

#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/ViewStage.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"

namespace {

// Strict, so rectangles that merely share an edge do not overlap, and one without area overlaps
// nothing.
bool Overlap(const Rect& a, const Rect& b) {
    return glm::all(glm::lessThan(glm::max(a.min, b.min), glm::min(a.max, b.max)));
}

Rect BoundsOf(const Quad& quad) {
    Rect bounds{quad.corners[0].position, quad.corners[0].position};
    for (const Quad::Corner& corner : quad.corners) {
        bounds = {glm::min(bounds.min, Vec2(corner.position)), glm::max(bounds.max, Vec2(corner.position))};
    }
    return bounds;
}

// One corner with some alpha is enough to keep a quad, since the colour may fade across it.
bool Invisible(const Quad& quad) {
    return std::ranges::all_of(quad.corners, [](const Quad::Corner& corner) { return corner.color.a <= 0; });
}

}  // namespace

void DrawList::Begin() {
    screenSize = Engine::Current().GetOutside().screen.size;
    labels.clear();
    screenQuads.clear();
    // The stages themselves stay, so that AddStage can refill them with their memory.
    stageCount = 0;

    const Camera* camera = Camera::Main();
    bool covered = false;
    Engine::Get<RenderSystem>().IsWorldCovered.Raise(covered);
    hasWorld = camera && !covered;
    if (hasWorld) Engine::Get<RenderSystem>().Collect(world, *camera, camera->Aspect(), nullptr);
}

void DrawList::AddLabel(const Quad& quad) {
    if (hasWorld && !Invisible(quad) && world.Sees(quad)) labels.push_back(quad);
}

void DrawList::AddScreenQuad(const Quad& quad, const Rect& clip) {
    if (!Invisible(quad) && Overlap(BoundsOf(quad), clip)) screenQuads.push_back({quad, clip});
}

void DrawList::AddStage(const ViewStage& viewStage, const Rect& rect, const Rect& clip, float opacity) {
    const Camera* camera = viewStage.GetObject().GetInChildren<Camera>();
    // The overlap test also ensures that the rectangle has a width and height above 0, which the
    // aspect below divides by.
    if (!camera || !camera->ActiveAndEnabled() || opacity <= 0 || !Overlap(rect, clip)) return;

    if (stageCount == stages.size()) stages.emplace_back();
    Stage& stage = stages[stageCount++];
    stage.rect = rect;
    stage.clip = clip;
    stage.opacity = opacity;
    // Two quads, a stage and a third quad give 2 here, so the stage is drawn between the second
    // and the third.
    stage.quadsBehind = screenQuads.size();
    Engine::Get<RenderSystem>().Collect(stage.view, *camera, rect.Size().x / rect.Size().y, &viewStage);
}
