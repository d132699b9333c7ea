#pragma once

#include <vector>

#include "platform/core/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

/// The strip that shows the first bees of the roster, then empty slots. It owns all children of its object.
class BeesPanel final : public Component {
public:
    static constexpr int SaveBeeCount = 9;

    void UpdateBees();

    /// The frame's colour, by `RarityIndex`.
    std::vector<Color> beeBackgroundColor;
    /// A slot with a `UIBeeIcon` on its root.
    Template beePrefabImage;
    Template emptyPrefabImage;
    /// A caption beside the strip, switched off and on at every change so that it plays its entrance again.
    Ref<SceneObject> YourTipBeesText;

private:
    void OnStart() override { Run(FollowRoster()); }
    Routine FollowRoster();
};
