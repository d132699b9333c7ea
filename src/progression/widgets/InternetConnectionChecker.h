#pragma once

#include "platform/scene/Component.h"

/// Finds out whether the internet can be reached, by asking for a public page. The last result outlives the scene.
class InternetConnectionChecker final : public Component {
public:
    /// The last result; false before the first. When that is over a minute old, a new check starts for later callers.
    static bool IsInternetConnected();

private:
    void OnStart() override;
    Routine Check();
};
