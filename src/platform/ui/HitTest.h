#pragma once

#include "platform/core/Math.h"

class SceneObject;

/// Who gets a press; for `Input` and `ScreenQuery`.
namespace HitTest {

/// The front-most object that stops a press there: on the screen, else a button on a world label, else a collider
/// with a press handler. Null when there is none.
SceneObject* ObjectAt(Vec2 pixel);

/// It has an enabled handler for down, up or click.
bool HandlesPresses(const SceneObject& object);
/// The nearest such object from `hit` upwards; null when there is none, or when it is a button that cannot be clicked.
SceneObject* PressTarget(SceneObject* hit);
SceneObject* DragTarget(SceneObject* hit);

}  // namespace HitTest
