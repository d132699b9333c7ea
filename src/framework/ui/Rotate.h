#pragma once

#include "platform/scene/Transform.h"

namespace Tolvex {

/// Keeps its object turning. Without a speed it disables itself on its first frame.
class Rotate final : public Component {
public:
    /// Degrees a second.
    Vec3 RotateSpeed;
    ::Space Space = ::Space::Local;
    bool ignoreTimescale = false;

private:
    void OnStart() override;
    void OnUpdate() override;
};

/// Turns its object once, on its first frame.
class RotateOnStart final : public Component {
public:
    Vec3 Angles;
    ::Space Space = ::Space::Local;
    /// Draws each angle between 0 and the one given, or with negatives between its opposite and itself.
    bool bRandomBetween = false;
    bool bUseNegativesInRandom = false;

private:
    void OnStart() override;
};

}  // namespace Tolvex
