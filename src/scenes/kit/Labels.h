#pragma once

#include <string_view>

#include "platform/ui/Label.h"
#include "scenes/kit/Placing.h"

// A text that begins with "SID_" is shown translated. Every label is centred, and shrinks until it fits its spot.
namespace kit {

/// A heading in ink.
Label& Title(Node parent, std::string_view text, const Spot& spot = Fill(), float size = 28);
/// Running text in a softer ink.
Label& Body(Node parent, std::string_view text, const Spot& spot = Fill(), float size = 21);
/// White with an ink outline, for text over the world, a backdrop or a picture.
Label& Outlined(Node parent, std::string_view text, const Spot& spot = Fill(), float size = 28);
/// A number in ink, always on one line.
Label& Amount(Node parent, std::string_view text, const Spot& spot = Fill(), float size = 24);

}  // namespace kit
