#pragma once

#include <vector>

#include "platform/core/Event.h"
#include "platform/render/DrawList.h"
#include "platform/scene/System.h"

class Drawable;
class SceneObject;

/// Knows the cameras, stages and drawables that are active, and turns them into a draw list when the device asks.
class RenderSystem final : public System {
public:
    /// Asked before each frame that is drawn. A listener that sets the flag leaves the world out of it.
    Event<bool&> IsWorldCovered;
    /// Raised for each frame that is drawn, once the world is in the list: the interface adds itself here.
    Event<DrawList&> DrawInterface;

    /// The picture as the last step left it. It holds until the next step.
    const DrawList& BuildDrawList();

    /// Fills `view` with what `camera` sees of that stage, or of the world when `stage` is null.
    void Collect(SceneView& view, const Camera& camera, float aspect, const ViewStage* stage) const;

private:
    friend class Camera;
    friend class Drawable;
    friend class ViewStage;

    const ViewStage* StageOf(const SceneObject& object) const;

    std::vector<Camera*> cameras;
    std::vector<const ViewStage*> stages;
    std::vector<Drawable*> drawables;
    DrawList drawList;
};
