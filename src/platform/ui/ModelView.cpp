/*
 * Shows a ViewStage as one graphic of the interface. AddTo() builds the stage and its camera below
 * the object and hands the stage to the view, which passes it to the painter at each paint while
 * it is enabled.
 */
#include "platform/ui/ModelView.h"

#include "platform/render/Camera.h"
#include "platform/render/ViewStage.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Painter.h"

ModelView& ModelView::AddTo(SceneObject& object, Vec3 eye, Vec3 target) {
    RectTransform::Of(object);
    SceneObject& root = object.AddChild("Stage");
    auto& stage = root.Add<ViewStage>();
    SceneObject& camera = root.AddChild("StageCamera");
    camera.GetTransform().SetLocalPosition(eye);
    camera.GetTransform().SetLocalRotation(LookRotation(target - eye));
    // The stage shrinks with its panel, and the models come that much closer.
    camera.Add<Camera>().nearClip = 0.05f;
    return object.Add<ModelView>(stage);
}

ModelView::ModelView(ViewStage& stage) : Graphic(Presses::PassThrough), stage(stage) {}

SceneObject& ModelView::Stage() const { return stage->GetObject(); }

// Inactive children are searched too, so the camera can be reached while the stage is switched
// off.
Camera& ModelView::GetCamera() const { return *Ref(Stage().GetInChildren<Camera>(Inactive::Include)); }

void ModelView::Paint(Painter& painter) const {
    if (stage && stage->ActiveAndEnabled()) painter.Stage(*stage, Alpha());
}
