#pragma once

#include "platform/ui/Graphic.h"

class Camera;
class ViewStage;

/// Shows a little 3D scene in its rect, at its turn in the drawing order, without a background.
class ModelView final : public Graphic {
public:
    /// Adds a view to `object`, with a child "Stage" for the models and a camera on it that looks from `eye` at
    /// `target`. Both points, like the models' places, are local to the stage.
    static ModelView& AddTo(SceneObject& object, Vec3 eye, Vec3 target = {});

    /// For a stage that stands elsewhere in the scene and brings its own camera.
    explicit ModelView(ViewStage& stage);

    /// The parent for the models.
    SceneObject& Stage() const;
    Camera& GetCamera() const;

    void Paint(Painter& painter) const override;

private:
    Ref<ViewStage> stage;
};
