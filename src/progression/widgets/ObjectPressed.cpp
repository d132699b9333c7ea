/*
 * Answers a press in a fixed order: it starts the squash, raises the event, passes the press to
 * the enclosing cell if both flags allow it, and logs the object's name.
 */
#include "progression/widgets/ObjectPressed.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/SceneObject.h"
#include "world/field/Cell.h"

namespace {

constexpr float kPressSeconds = 0.5f;
constexpr float kNoScale = 1e-10f;

}  // namespace

void ObjectPressed::OnPointerDown(const PointerEvent& /*event*/) {
    if (pressTransformEffect) Run(Squash());
    OnClick.Raise();
    if (onEgg && InvokeCellEggAdPressed) {
        if (Cell* cell = GetObject().GetInParents<Cell>()) cell->EggWatchAdPressed();
    }
    Log::Info(GetObject().Name());
}

Routine ObjectPressed::Squash() {
    // A scale near zero means that none has been taken yet. It is read only once, so a press in
    // the middle of a squash does not take the squashed size for the normal one.
    if (SquaredLength(startScale) < kNoScale) startScale = pressTransformEffect->LocalScale();
    for (float progress = 0; progress < 1;) {
        pressTransformEffect->SetLocalScale(startScale * pressCurve.Evaluate(progress));
        progress += Time::Delta() / kPressSeconds;
        co_await NextFrame();
    }
    // The loop stops without drawing progress 1, so the exact scale is put back here.
    pressTransformEffect->SetLocalScale(startScale);
}
