#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

class ModelOptions;

/// Every primitive is a skin stretched over a stack of closed rings, each with as many points as the
/// next. A ring that has shrunk to a point closes an end.
struct Shape {
    std::vector<std::vector<Vec3>> rings;
};

/// The primitive that `keyword` names, or nothing when it names none. `detail` multiplies the segments
/// of whatever is round.
std::optional<Shape> MakeShape(std::string_view keyword, ModelOptions& options, int detail);
