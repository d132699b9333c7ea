#pragma once

#include "platform/ui/Graphic.h"

/// Shows the 3D objects below its object inside a panel, at its turn in the drawing order, and keeps them out of the
/// world. They stand in the rect's own space, seen from the front without perspective: a model that is one unit high
/// needs a scale of 100 to be 100 interface units high.
class ModelView final : public Graphic {
public:
    ModelView() : Graphic(Presses::PassThrough) {}

    void Paint(Painter& painter) const override;
};
