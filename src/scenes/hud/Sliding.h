#pragma once

#include "progression/widgets/AppearMenuPart.h"
#include "scenes/hud/SlideFade.h"
#include "scenes/kit/Placing.h"

/// Makes `node`, which starts in view, a part that can slide away to that side.
inline AppearMenuPart& MakeSliding(kit::Node node, AppearMenuPart::Direction away, float distance = 200) {
    auto& part = node->Add<AppearMenuPart>();
    part.CurrentDirection = away;
    part.hideOffset = distance;
    return part;
}

/// The same for a part that starts out of view, and slides in only when it is asked to.
inline AppearMenuPart& MakeSlidingIn(kit::Node node, AppearMenuPart::Direction from, float distance = 200) {
    AppearMenuPart& part = MakeSliding(node, from, distance);
    part.Showed = part.appearOnStart = false;
    return part;
}

/// As `MakeSliding`, for a part that would still be in a wide window at the end of its way: it fades as it goes.
inline AppearMenuPart& MakeFadingAway(kit::Node node, AppearMenuPart::Direction away) {
    AppearMenuPart& part = MakeSliding(node, away);
    node->Add<SlideFade>(part);
    return part;
}
