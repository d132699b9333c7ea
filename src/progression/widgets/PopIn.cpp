/*
 * Plays both directions with one loop: progress climbs from 0 to 1 and is turned round for
 * leaving. Backdrop alpha and part scale come from the same presence, so they move together.
 */
#include "progression/widgets/PopIn.h"

#include "platform/core/Time.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"

namespace {

void ShowAt(const PopIn& window, float presence) {
    if (window.backdrop) window.backdrop->SetAlpha(window.backdropAlpha * presence);
    for (const Ref<Transform>& part : window.parts) {
        if (part) part->SetLocalScale(presence);
    }
}

// Takes the window by value, because the routine runs on after a temporary PopIn in the caller's
// expression is gone.
Routine Animate(PopIn window, bool appear, Callback<> done) {
    for (float progress = 0; progress < 1;) {
        ShowAt(window, appear ? progress : 1 - progress);
        progress += Time::RealDelta() / window.seconds;
        co_await NextFrame();
    }
    // The loop ends short of the final state, so it is set here, before `done` hears of it.
    ShowAt(window, appear ? 1 : 0);
    done();
}

}  // namespace

Routine PopIn::Play(bool appear, Callback<> done) const { return Animate(*this, appear, std::move(done)); }
