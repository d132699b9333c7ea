#pragma once

#include "platform/core/Math.h"

/// The pointer as a handler sees it, in pixels from the lower left of the screen.
struct PointerEvent {
    Vec2 position;
    /// Since the previous event.
    Vec2 delta;
    Vec2 pressPosition;
    /// A drag handler has the pointer.
    bool dragging = false;
};

/// The base of the interfaces below, which components implement. A press belongs to the nearest object, from the
/// graphic or collider that was hit upwards, that has an enabled handler for down, up or click; all its handlers hear
/// of it. A button that is not interactable keeps them silent.
class IPointerHandler {
protected:
    virtual ~IPointerHandler() = default;
};

class IPointerDownHandler : public virtual IPointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// The press is over, wherever the pointer is: it was released, lost, or taken by a scroll view.
class IPointerUpHandler : public virtual IPointerHandler {
public:
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// The pointer, still down, has left the object on which it was pressed.
class IPointerExitHandler : public virtual IPointerHandler {
public:
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};

/// The pointer was released on the object on which it was pressed. Follows `OnPointerUp`.
class IPointerClickHandler : public virtual IPointerHandler {
public:
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// Drags go to the nearest drag handler from what was hit upwards. On the pressed object itself a drag begins with the
/// first movement; on another it begins after a few pixels, and ends the press without a click.
class IDragHandler : public virtual IPointerHandler {
public:
    /// The pointer went down where a drag would come to this handler.
    virtual void OnGrab(const PointerEvent& /*event*/) {}
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};
