#pragma once

#include <vector>

#include "platform/scene/Component.h"

class Image;
namespace Tolvex {
class RateUsUtils;
}

/// Asks the player to rate the game, which it freezes. Either answer goes on to the next world, if this one has ended.
/// Its object is inactive until it is shown.
class RateUs final : public Component {
public:
    void ShowRateUs();
    /// Only the first answer counts.
    void Accept();
    void Decline();
    void NextLevelLoad();
    void AppearAnimation(bool appear);

    // Set by the scene.
    /// On another object, because the review flow outlasts the pop-up.
    Ref<Tolvex::RateUsUtils> RateUsUtils;
    Ref<Image> backGround;
    std::vector<Ref<Transform>> AppearFromCenter;

private:
    void Leave();
    void OnHidden();

    bool asking = false;
    RoutineHandle animation;
};
