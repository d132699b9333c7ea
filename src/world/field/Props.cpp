/*
 * Reduces a set of prop variants to a single one, and sets obstacle centres repeatedly during the
 * first moments after the start.
 */
#include "world/field/Props.h"

#include "platform/core/Random.h"
#include "platform/navigation/NavObstacle.h"
#include "platform/scene/SceneObject.h"

namespace {

// `index` must name an existing child. The kept one is switched on in case the template holds it
// inactive.
SceneObject& KeepOnlyChild(SceneObject& parent, int index) {
    SceneObject& kept = parent.Child(index);
    for (const auto& child : parent.Children()) {
        if (child.get() != &kept) child->Destroy();
    }
    kept.SetActive(true);
    return kept;
}

}  // namespace

void PickRandomProp::PickProp() {
    SceneObject& group = KeepOnlyChild(GetObject(), 0);
    KeepOnlyChild(group, Random::Range(0, group.ChildCount()));
}

Routine PickRandomProp::PickAndSettle() {
    PickProp();
    const auto settleObstacle = [this] {
        // Writes the centre back unchanged; only the act of setting it matters.
        if (auto* obstacle = GetObject().GetInParents<NavObstacle>()) obstacle->SetCenter(obstacle->Center());
    };
    co_await Seconds(1);
    settleObstacle();
    co_await NextFrame();
    settleObstacle();
}

// The centre is set at about 0, 0.1, 0.5 to 0.6 and 1 to 1.1 seconds.
Routine PropStuckUpdate::ApplyForAWhile() {
    Apply();
    co_await Seconds(0.1f);
    Apply();
    co_await Seconds(Random::Range(0.4f, 0.5f));
    Apply();
    co_await Seconds(0.5f);
    Apply();
}

void PropStuckUpdate::Apply() { GetObject().Require<NavObstacle>().SetCenter(center); }
