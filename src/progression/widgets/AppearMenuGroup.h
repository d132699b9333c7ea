#pragma once

#include <vector>

#include "platform/scene/Component.h"

class AppearMenuPart;

/// Slides one set of parts out as another comes in.
class AppearMenuGroup final : public Component {
public:
    void Enable(bool enable);
    /// Leaves `AppearOnEnable` alone.
    void OnlyHide(bool hide);

    std::vector<Ref<AppearMenuPart>> HideOnEnable;
    std::vector<Ref<AppearMenuPart>> AppearOnEnable;
};

/// Slides out the direct children of its object that allow it.
class HideChildsAppear final : public Component {
public:
    void HideChilds();
};
