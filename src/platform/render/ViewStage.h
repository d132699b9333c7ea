#pragma once

#include "platform/scene/Component.h"

/// The root of a little scene that is shown inside a panel (`DrawList::AddStage`). Whatever is drawn at or below its
/// object is hidden from the main camera, and seen only by the first active `Camera` below it, in that camera's light.
class ViewStage final : public Component {
    void OnEnable() override;
    void OnDisable() override;
};
