#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/physics/Physics.h"
#include "platform/physics/SpatialIndex.h"
#include "platform/scene/System.h"

/// Keeps the enabled colliders where their objects are, answers the queries of `Physics` and reports trigger enters.
class PhysicsWorld final : public System {
public:
    void Add(Collider& collider);
    void Remove(Collider& collider);

    std::span<Collider*> OverlapSphere(Vec3 center, float radius, std::span<Collider*> buffer, Layer layer);
    std::optional<RaycastHit> Raycast(const Ray& ray, const std::function<bool(const Collider&)>& accepts);
    static void IgnoreCollision(Collider& a, Collider& b);

    void Run(Phase phase) override;

private:
    struct Body {
        Collider* collider;
        /// New with every enabling, so that a volume that comes back is entered anew.
        std::uint32_t serial;
        std::optional<std::uint32_t> revision;
    };

    /// The colliders of one layer in the order of their enabling, and the volume of each.
    struct Group {
        /// True when any volume has changed.
        bool Follow();

        std::vector<Body> bodies;
        std::vector<Volume> volumes;
        bool membersChanged = false;
    };

    /// The serials of a trigger volume and of an actor inside it.
    using Contact = std::pair<std::uint32_t, std::uint32_t>;

    Group& GroupOf(Layer layer) { return layer == Layer::Scenery ? scenery : actors; }
    void Follow();
    void FollowIfMembersChanged();
    void FindContacts(const Body& trigger, const Volume& volume);

    Group scenery;
    Group actors;
    SpatialIndex sceneryIndex;
    std::uint32_t lastSerial = 0;
    std::vector<Contact> contacts;
    std::vector<Contact> earlierContacts;
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> enters;
};
