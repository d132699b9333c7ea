#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

class Label;
class SceneObject;

/// What a player could press and read now, found with the hit test that real presses use. Rects are in pixels from the
/// lower left, cut to what can be seen. The pointers in the answers hold until the next frame.
namespace ScreenQuery {

/// From best to worst.
enum class Reach { Pressable, Covered, Disabled, Hidden };

/// A button, another interface object that takes clicks, or a 3D object that takes presses.
struct Control {
    SceneObject* object;
    std::string name;
    /// A press on its centre is what `reach` tells of.
    Rect rect;
    Reach reach;
    /// The object that would get that press instead, when covered.
    std::string coveredBy;
};

struct Text {
    const Label* label;
    std::string text;
    Rect rect;
    /// After shrinking and scaling, in units of the 540x960 reference.
    float fontSize;
    bool spills;
    bool inWorld;
};

/// "pressable", "covered", "disabled" or "hidden".
std::string_view NameOf(Reach reach);

/// Everything that can be pressed now.
std::vector<Control> Buttons();
/// Every control on an object of that name, inactive ones too, the best reach first.
std::vector<Control> ButtonsNamed(std::string_view name);
/// The texts that are on the screen, not faded out and not behind a panel or its backdrop.
std::vector<Text> Texts();
/// The object whose handlers a press there would reach; null when there is none.
SceneObject* PressTargetAt(Vec2 pixel);

}  // namespace ScreenQuery
