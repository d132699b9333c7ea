#pragma once

#include <string>

#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"

class BeeBase;
class Label;

/// A canvas at that local position which faces the camera. Seen from the top-down camera, its units are about as
/// large as those of the screen interface.
SceneObject& AddWorldCanvas(SceneObject& parent, std::string name, Vec3 position, Vec2 size);

/// One line of outlined text on a canvas of its own.
Label& AddWorldLabel(SceneObject& parent, std::string name, Vec3 position, float fontSize);

/// The sign that says what `base` gives for pollen.
void AddRateSign(BeeBase& base, Vec3 position);

/// The amounts that rise and fade where the player gains or spends.
Template FloatingAmountTemplate();
