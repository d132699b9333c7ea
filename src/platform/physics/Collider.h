#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

/// What a collider belongs to. Only actors set off trigger volumes, and they do so with their bounding sphere.
enum class Layer {
    Scenery,  ///< Mostly stands still, and is indexed for quick queries.
    Actors,   ///< Moves all the time.
};

/// A sphere or a box in an object's local space.
struct ColliderShape {
    static ColliderShape Sphere(float radius, Vec3 center = {}) { return {center, Vec3(0), radius}; }
    static ColliderShape Box(Vec3 size, Vec3 center = {}) { return {center, size * 0.5f, 0}; }

    Vec3 center;
    Vec3 halfSize;
    float radius = 0;
};

/// A volume that queries find while the component is active and enabled. It follows its transform, scale included,
/// once a frame before the updates. It blocks nothing: walls are a matter of `NavObstacle`.
class Collider final : public Component {
public:
    explicit Collider(ColliderShape shape, Layer layer = Layer::Scenery) : shape(shape), layer(layer) {}

    /// Both objects get `OnTriggerEnter` when an actor begins to overlap this volume, whichever of them moved or
    /// appeared. Queries find a trigger volume like any other collider.
    bool isTrigger = false;

    /// The box round its shape, in the object's own space.
    Bounds LocalBounds() const {
        return {shape.center - shape.halfSize - shape.radius, shape.center + shape.halfSize + shape.radius};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    ColliderShape shape;
    Layer layer;
    std::vector<Ref<Collider>> ignored;
};
