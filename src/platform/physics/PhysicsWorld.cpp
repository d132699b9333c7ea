/*
 * Keeps a world-space volume for each enabled collider and runs queries and trigger tests on
 * those. Scenery and actors form separate groups, and the index covers scenery alone. Follow
 * refreshes the volumes: overlap queries call it only when a collider has come or gone, raycasts
 * and the trigger phase unconditionally. That phase compares its contacts with those of its
 * previous run, and tells the listeners once the search is over.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>

#include "platform/scene/SceneObject.h"

namespace {

constexpr std::size_t kUsualContacts = 128;

}  // namespace

// The new body has no revision yet, so the next Follow works out its volume whatever the
// transform's revision is. Until then a default volume keeps the two arrays in step.
void PhysicsWorld::Add(Collider& collider) {
    Group& group = GroupOf(collider.layer);
    group.bodies.push_back({&collider, ++lastSerial});
    group.volumes.emplace_back();
    group.membersChanged = true;

    contacts.reserve(kUsualContacts);
    earlierContacts.reserve(kUsualContacts);
    enters.reserve(kUsualContacts);
}

// The collider must be in its group. Both arrays lose the same index and keep their order, on
// which the order of query results rests.
void PhysicsWorld::Remove(Collider& collider) {
    Group& group = GroupOf(collider.layer);
    const auto body = std::ranges::find(group.bodies, &collider, &Body::collider);
    group.volumes.erase(group.volumes.begin() + (body - group.bodies.begin()));
    group.bodies.erase(body);
    group.membersChanged = true;
}

bool PhysicsWorld::Group::Follow() {
    bool changed = std::exchange(membersChanged, false);
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        const Transform& transform = bodies[i].collider->GetTransform();
        // An empty revision equals no number, so a new body is never skipped here.
        if (std::exchange(bodies[i].revision, transform.Revision()) == transform.Revision()) continue;
        volumes[i] = Volume(bodies[i].collider->shape, transform);
        changed = true;
    }
    return changed;
}

void PhysicsWorld::Follow() {
    if (scenery.Follow()) sceneryIndex.Rebuild(scenery.volumes);
    actors.Follow();
}

// Movement alone does not count, so an overlap query finds objects where the last Follow saw them.
void PhysicsWorld::FollowIfMembersChanged() {
    if (scenery.membersChanged || actors.membersChanged) Follow();
}

std::span<Collider*> PhysicsWorld::OverlapSphere(Vec3 center, float radius, std::span<Collider*> buffer, Layer layer) {
    FollowIfMembersChanged();
    const Group& group = GroupOf(layer);
    std::size_t count = 0;
    const auto test = [&](std::size_t i) {
        if (count < buffer.size() && group.volumes[i].Touches(center, radius)) {
            buffer[count++] = group.bodies[i].collider;
        }
    };
    // The index vouches only for volumes within kReach of the centre, so a larger sphere tests the
    // whole group. Both ways visit the indices in ascending order.
    if (layer == Layer::Scenery && radius <= SpatialIndex::kReach) {
        for (const std::uint32_t i : sceneryIndex.Near(center)) test(i);
    } else {
        for (std::size_t i = 0; i < group.bodies.size(); ++i) test(i);
    }
    return buffer.first(count);
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, const std::function<bool(const Collider&)>& accepts) {
    Follow();
    std::optional<RaycastHit> nearest;
    for (const Group* group : {&scenery, &actors}) {
        for (std::size_t i = 0; i < group->bodies.size(); ++i) {
            const std::optional<float> entry = group->volumes[i].Entry(ray);
            // With a hit at 4, another at 4 or 7 is dropped before accepts is asked. Ties
            // therefore go to the first found, scenery ahead of actors.
            if (!entry || (nearest && *entry >= nearest->distance)) continue;
            Collider* collider = group->bodies[i].collider;
            if (!accepts || accepts(*collider)) nearest = RaycastHit{collider, *entry};
        }
    }
    return nearest;
}

void PhysicsWorld::IgnoreCollision(Collider& a, Collider& b) {
    a.ignored.emplace_back(b);
    b.ignored.emplace_back(a);
}

void PhysicsWorld::Run(Phase phase) {
    if (phase != Phase::Triggers) return;
    Follow();

    std::swap(contacts, earlierContacts);
    contacts.clear();
    enters.clear();
    for (const Group* group : {&scenery, &actors}) {
        for (std::size_t i = 0; i < group->bodies.size(); ++i) {
            if (group->bodies[i].collider->isTrigger) FindContacts(group->bodies[i], group->volumes[i]);
        }
    }
    // The binary search of the next run needs them in order.
    std::ranges::sort(contacts);

    // Only now, because a listener may add, switch off or destroy colliders.
    for (const auto& [trigger, actor] : enters) {
        if (trigger && actor) trigger->GetObject().SendTriggerEnter(*actor);
        // Checked anew, because the listener just called may have destroyed either collider.
        if (trigger && actor) actor->GetObject().SendTriggerEnter(*trigger);
    }
}

void PhysicsWorld::FindContacts(const Body& trigger, const Volume& volume) {
    for (std::size_t i = 0; i < actors.bodies.size(); ++i) {
        if (!volume.Touches(actors.volumes[i].center, actors.volumes[i].reach)) continue;
        const Body& actor = actors.bodies[i];
        if (&actor.collider->GetObject() == &trigger.collider->GetObject()) continue;
        if (std::ranges::count(trigger.collider->ignored, actor.collider, &Ref<Collider>::Get) > 0) continue;

        const Contact& contact = contacts.emplace_back(trigger.serial, actor.serial);
        // If trigger 3 already held actor 9 in the previous run, the pair (3, 9) is found and
        // nothing is reported. After a run apart it is missing, and counts as an enter again.
        if (!std::ranges::binary_search(earlierContacts, contact)) {
            enters.emplace_back(trigger.collider, actor.collider);
        }
    }
}
