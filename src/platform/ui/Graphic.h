#pragma once

#include "platform/core/Color.h"
#include "platform/ui/RectTransform.h"

class Painter;

/// What a graphic does with a press on its rect, however transparent it is.
enum class Presses {
    PassThrough,
    /// Takes it, for the nearest pointer handler on its object or above.
    Block,
    /// As `Block`, unless something in the world that can be pressed lies under the pointer.
    WorldFirst,
};

/// Something drawn in the rect of its object, which gets a `RectTransform` if it has none. One to an object.
class Graphic : public Component {
public:
    RectTransform& GetRect() const;

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float value) { color.a = value; }

    /// Images block by default; labels and model views let presses through.
    Presses GetPresses() const { return presses; }
    void SetPresses(Presses value) { presses = value; }

    virtual void Paint(Painter& painter) const = 0;

protected:
    explicit Graphic(Presses presses) : presses(presses) {}

    void OnCreate() override { GetRect(); }

private:
    mutable Ref<RectTransform> rect;
    Color color = kWhite;
    Presses presses;
};
