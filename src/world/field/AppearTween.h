#pragma once

#include "platform/core/Curve.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

class NavObstacle;

/// Pops its object into view over a second of game time, and holds its obstacle back until it stands.
class AppearTween final : public Component {
public:
    /// Does nothing while a pop is under way.
    void Appear();
    /// Lets the obstacle block at once.
    void AppearNavMesh();
    /// Ends a pop that is under way at its full size, so that the scale can be set from outside.
    void Finish();

    Curve scaleWithCurve;
    Ref<NavObstacle> NavMeshObst;

private:
    Tween pop;
    Vec3 fullScale;
    bool bTweening = false;
};

/// Shrinks an object to nothing over a second of game time, then hides it and gives it its size back.
Routine ShrinkAway(Ref<Transform> transform);
