#pragma once

#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

class RectTransform;

/// A part of the interface that slides out to one side and back, on real time. Its shown place is where its rect
/// stands when it is created. Once hidden it is parked far off the screen, and stays active.
class AppearMenuPart final : public Component {
public:
    enum class Direction { Up, Down, Left, Right };

    /// Activates the part's object, even to hide it.
    void Appear(bool isAppear);
    /// Puts the part in its place when `isShown`, else parks it. `Showed` stays as it is.
    void InstantHide(bool isShown);
    void PingPong() { Appear(!Showed); }

    /// A slide-in has ended.
    Event<> OnAppearEvent;

    /// The side to which it leaves.
    Direction CurrentDirection = Direction::Up;
    float hideOffset = 200;
    float timeToAppear = 0.5f;
    /// Shown, or on its way in. A scene sets how the part starts; after that only `Appear` changes it.
    bool Showed = true;
    /// A part that starts hidden slides in on its first frame.
    bool appearOnStart = true;
    bool AffetctByHideChildAppear = true;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;
    Routine Slide(bool isAppear);

    Ref<RectTransform> rect;
    Vec2 appearPosition;
    Vec2 hidePosition;
    RoutineHandle appearCorotune;
    bool sliding = false;
};
