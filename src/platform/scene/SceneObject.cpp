/*
 * Maintains the tree of objects, in which even the top ones have a parent: the hidden stage. That
 * lets searches, moves and sibling order work alike at each level. Operations here change the
 * structure or a switch first, then leave the resulting component calls to the life cycle. An
 * object is owned by its parent's child list, and `Detach` hands that ownership on.
 */
#include "platform/scene/SceneObject.h"

#include <algorithm>

#include <fmt/format.h>
#include <boost/core/demangle.hpp>

#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/LifeCycle.h"

namespace {

LifeCycle& Life() { return Engine::Current().GetLifeCycle(); }

// Leaves out `root` itself. A match below the first child wins over the second child, and with
// `Skip` an inactive child hides what is below it.
template <class Match>
SceneObject* FirstBelow(const SceneObject& root, Inactive inactive, const Match& matches) {
    for (const auto& child : root.Children()) {
        if (!child->Active() && inactive == Inactive::Skip) continue;
        if (matches(*child)) return child.get();
        if (SceneObject* found = FirstBelow(*child, inactive, matches)) return found;
    }
    return nullptr;
}

}  // namespace

SceneObject::SceneObject(std::string name) : name(std::move(name)) {
    static std::uint64_t births = 0;
    // Grows with each object made, so the life cycle can sort by it to make calls in the order of
    // making.
    birthOrder = ++births;
    transform.object = this;
}

SceneObject& SceneObject::Stage() { return Life().Stage(); }

SceneObject& SceneObject::Create(std::string name) { return Stage().AddChild(std::move(name)); }

SceneObject* SceneObject::Find(std::string_view name) {
    return FirstBelow(Stage(), Inactive::Skip, [&](const SceneObject& object) { return object.name == name; });
}

SceneObject* SceneObject::FindWithTag(std::string_view tag) {
    return FirstBelow(Stage(), Inactive::Skip, [&](const SceneObject& object) { return object.tag == tag; });
}

SceneObject* SceneObject::FindChild(std::string_view childName) const {
    return FirstBelow(*this, Inactive::Include, [&](const SceneObject& object) { return object.name == childName; });
}

void SceneObject::SetActive(bool value) {
    if (active == value) return;
    active = value;
    // Under an inactive parent this finds no change: the switch is just remembered until the
    // parent becomes active.
    Life().Refresh(*this);
}

SceneObject& SceneObject::AddChild(std::string childName) {
    SceneObject& child = *children.emplace_back(new SceneObject(std::move(childName)));
    child.parent = this;
    // Only the stage has no parent, so the mark goes to top objects made during a build; those
    // below them are inactive through their parent.
    child.underConstruction = !parent && Life().BuildingScene();
    child.activeInHierarchy = activeInHierarchy && !child.underConstruction;
    return child;
}

void SceneObject::SetParent(SceneObject* newParent, Keep keep) {
    SceneObject& holder = newParent ? *newParent : Stage();
    if (&holder == parent || ending) return;
    if (holder.IsWithin(*this)) throw std::invalid_argument(name + " cannot become its own descendant");

    // Read before the move, while the old parent still determines them.
    const Vec3 position = transform.Position();
    const Quat rotation = transform.Rotation();
    const Vec3 scale = transform.WorldScale();
    holder.children.push_back(Detach());
    parent = &holder;
    transform.MarkStale();
    // Called before the world placement is restored and before activity follows the new parent.
    ForEach<Component>([](Component& component) { component.OnParentChanged(); });

    if (keep == Keep::WorldPlacement) {
        transform.SetPosition(position);
        transform.SetRotation(rotation);
        const Vec3 inherited = holder.transform.WorldScale();
        // A world scale of 2 under a parent of scale 4 becomes a local 0.5. If the parent is flat
        // on some axis, the division is avoided and the local scale stays.
        if (inherited.x * inherited.y * inherited.z != 0) transform.SetLocalScale(scale / inherited);
    }
    Life().Refresh(*this);
}

// Needs a parent. The caller must keep the result, or the object is deleted with it.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    const auto place = parent->children.begin() + SiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*place);
    parent->children.erase(place);
    parent = nullptr;
    return self;
}

bool SceneObject::IsWithin(const SceneObject& other) const {
    return this == &other || (parent && parent->IsWithin(other));
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = parent->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    const auto from = parent->children.begin() + SiblingIndex();
    const auto to = parent->children.begin() + std::clamp(index, 0, parent->ChildCount() - 1);
    // In A B C D, moving A to 2 rotates the first three into B C A D; moving D to 1 rotates the
    // last three into A D B C.
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
    if (from != to) ForEach<Component>([](Component& component) { component.OnParentChanged(); });
}

void SceneObject::Attach(Component& component, const void* exactType) {
    components.emplace_back(&component);
    // Both fields must be set before the refresh, which may call `OnCreate` at once.
    component.object = this;
    component.exactType = exactType;
    Life().Refresh(component);
}

void SceneObject::Destroy() { Life().DestroyLater(*this); }

void SceneObject::DestroyAfter(float seconds, Clock clock) {
    // Delayed calls belong to a component, and the transform is the one that each object has. The
    // call lapses if the object goes earlier.
    transform.CallAfter(
        seconds, [this] { Destroy(); }, clock);
}

void SceneObject::DestroyNow() { Life().DestroyNow(*this); }

void SceneObject::DestroyChildren() {
    // This only queues the children, so the list does not change under the loop.
    for (const auto& child : children) child->Destroy();
}

void SceneObject::KeepAcrossScenes() {
    SceneObject* top = this;
    while (top->Parent()) top = top->Parent();
    // Unloading reads the mark on top objects alone, so an object later moved under another
    // depends on that one's mark.
    top->kept = true;
}

void SceneObject::SendTriggerEnter(Collider& other) {
    ForEach<Component>([&](Component& component) {
        // Tested right before each call, as an earlier component may have disabled a later one.
        if (component.running) Log::Guarded([&] { component.OnTriggerEnter(other); });
    });
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(fmt::format("{} has no {}", name, boost::core::demangle(type.name())));
}
