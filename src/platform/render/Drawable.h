#pragma once

#include <cstddef>

#include "platform/scene/Component.h"

class SceneView;

/// Something seen in the world, or on the stage that it stands on, while it is enabled on an active object.
/// A subclass that overrides `OnEnable` or `OnDisable` calls these too.
class Drawable : public Component {
public:
    /// Adds its meshes and quads. Called only for frames that are drawn, so it changes nothing.
    virtual void Draw(SceneView& view) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::size_t listIndex = 0;
};
