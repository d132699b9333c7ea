#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

/// Whether a search also looks at inactive objects.
enum class Inactive { Skip, Include };

/// What stays the same when an object gets another parent.
enum class Keep { LocalPlacement, WorldPlacement };

/// A node of the scene graph. It owns its children and components; its parent, or else the scene, owns it.
/// After its destruction its memory lasts to the end of the frame, so a call under way can return safely.
class SceneObject final : public Object {
public:
    /// A new, empty object at the top of the current scene.
    static SceneObject& Create(std::string name);
    /// The first active object with that name or tag, depth first; null when there is none.
    static SceneObject* Find(std::string_view name);
    static SceneObject* FindWithTag(std::string_view tag);
    /// The first, or every, component of that type in the whole scene.
    template <class T>
    static T* FindComponent(Inactive inactive = Inactive::Skip) {
        return Stage().GetInChildren<T>(inactive);
    }
    template <class T>
    static std::vector<T*> FindComponents(Inactive inactive = Inactive::Skip) {
        return Stage().GetAllInChildren<T>(inactive);
    }

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    Transform& GetTransform() const { return transform; }

    /// The object's own switch; it also needs every parent's to be active in the hierarchy.
    bool Active() const { return active; }
    void SetActive(bool value);
    bool ActiveInHierarchy() const { return activeInHierarchy; }

    SceneObject& AddChild(std::string childName);
    /// Null at the top of the scene.
    SceneObject* Parent() const { return parent && parent->parent ? parent : nullptr; }
    /// Becomes the last child of `newParent`, or of the scene when that is null.
    void SetParent(SceneObject* newParent, Keep keep = Keep::LocalPlacement);
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    SceneObject& Child(int index) const { return *children.at(index); }
    /// The first object of that name below this one, depth first, active or not; null when there is none.
    SceneObject* FindChild(std::string_view childName) const;
    /// True for `other` itself and for everything below it.
    bool IsWithin(const SceneObject& other) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(parent->ChildCount() - 1); }

    /// On an active object the component's `OnCreate` and `OnEnable` have run when this returns.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        Attach(*component, &kTypeMark<T>);
        return *component;
    }

    /// The first component that is a `T`, which may be a base class or an interface; null when there is none.
    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (T* match = As<T>(*component)) return match;
        }
        return nullptr;
    }

    /// As `Get`, but throws when there is none.
    template <class T>
    T& Require() const {
        T* component = Get<T>();
        if (!component) ThrowMissing(typeid(T));
        return *component;
    }

    /// On this object or the nearest one above it.
    template <class T>
    T* GetInParents() const {
        for (const SceneObject* object = this; object; object = object->parent) {
            if (T* component = object->Get<T>()) return component;
        }
        return nullptr;
    }

    /// On this object or below it, depth first. `Skip` passes over children that are switched off themselves.
    template <class T>
    T* GetInChildren(Inactive inactive = Inactive::Skip) const {
        if (T* component = Get<T>()) return component;
        for (const auto& child : children) {
            if (!child->active && inactive == Inactive::Skip) continue;
            if (T* component = child->GetInChildren<T>(inactive)) return component;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> found;
        Gather(found, inactive);
        return found;
    }

    /// Calls `visit` for every `T` on this object, also for those that it adds.
    template <class T, class Visit>
    void ForEach(Visit visit) const {
        for (std::size_t i = 0; i < components.size(); ++i) {
            if (T* match = As<T>(*components[i])) visit(*match);
        }
    }

    /// At the end of the frame, with everything below it. Asking twice is harmless.
    void Destroy();
    void DestroyAfter(float seconds, Clock clock = Clock::Game);
    void DestroyNow();
    void DestroyChildren();

    /// Lets the top-most object above this one survive scene loads.
    void KeepAcrossScenes();

    /// Tells the components of this object that `other` has entered.
    void SendTriggerEnter(Collider& other);

private:
    friend class Engine;
    friend class LifeCycle;
    friend class Template;

    template <class T>
    static inline char kTypeMark = 0;

    template <class T>
    static T* As(Component& component) {
        if constexpr (std::is_final_v<T>) {
            return component.exactType == &kTypeMark<T> ? static_cast<T*>(&component) : nullptr;
        } else {
            return dynamic_cast<T*>(&component);
        }
    }

    template <class T>
    void Gather(std::vector<T*>& found, Inactive inactive) const {
        ForEach<T>([&](T& component) { found.push_back(&component); });
        for (const auto& child : children) {
            if (child->active || inactive == Inactive::Include) child->Gather(found, inactive);
        }
    }

    explicit SceneObject(std::string name);
    /// The hidden parent of the scene's top objects.
    static SceneObject& Stage();
    void Attach(Component& component, const void* exactType);
    std::unique_ptr<SceneObject> Detach();
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    SceneObject* parent = nullptr;
    std::vector<std::unique_ptr<Component>> components;
    std::vector<std::unique_ptr<SceneObject>> children;
    bool active = true;
    bool activeInHierarchy = false;
    bool underConstruction = false;
    bool kept = false;
    bool ending = false;
    std::uint64_t birthOrder;
    mutable Transform transform;
    std::string name;
    std::string tag;
};
