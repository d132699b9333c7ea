/*
 * Starts the draw list and lets the interface add to it; on request, fills a view with the
 * drawables of a single stage.
 */
#include "platform/render/RenderSystem.h"

#include "platform/core/Log.h"
#include "platform/render/Drawable.h"
#include "platform/render/ViewStage.h"
#include "platform/scene/SceneObject.h"

const DrawList& RenderSystem::BuildDrawList() {
    drawList.Begin();
    Log::Guarded([&] { DrawInterface.Raise(drawList); });
    return drawList;
}

void RenderSystem::Collect(SceneView& view, const Camera& camera, float aspect, const ViewStage* stage) const {
    view.Begin(camera, aspect);
    for (const Drawable* drawable : drawables) {
        // An object within no stage gets null here, which is also what `stage` is for the world.
        if (StageOf(drawable->GetObject()) == stage) Log::Guarded([&] { drawable->Draw(view); });
    }
    view.Finish();
}

const ViewStage* RenderSystem::StageOf(const SceneObject& object) const {
    for (const ViewStage* stage : stages) {
        if (object.IsWithin(stage->GetObject())) return stage;
    }
    return nullptr;
}
