#pragma once

#include "platform/scene/SceneObject.h"

/// Lets a control switch this object on and off.
class ShowHideGameObject final : public Component {
public:
    void ShowHide() { GetObject().SetActive(!GetObject().Active()); }
};
