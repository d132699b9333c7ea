#pragma once

#include "platform/scene/Component.h"

/// Keeps an object hidden for the first two real seconds after each time that this component is enabled.
class AppearAfterSeconds final : public Component {
public:
    /// Not this component's own object, which has to stay active to count the time.
    Ref<SceneObject> hideOnStart;

private:
    void OnEnable() override { Run(HideForAWhile()); }
    Routine HideForAWhile();
};
