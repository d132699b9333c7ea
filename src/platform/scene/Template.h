#pragma once

#include <functional>
#include <string>

#include "platform/core/Math.h"

class SceneObject;

/// A recipe for a scene object. Nothing that it builds comes to life before the recipe has finished.
class Template {
public:
    using Builder = std::function<void(SceneObject& root)>;

    Template() = default;
    Template(std::string name, Builder build) : name(std::move(name)), build(std::move(build)) {}

    explicit operator bool() const { return static_cast<bool>(build); }
    const std::string& Name() const { return name; }

    /// A new object under `parent`, or at the top of the scene.
    SceneObject& Instantiate(SceneObject* parent = nullptr) const;
    /// The same, already standing at that place in the world when it comes to life.
    SceneObject& Instantiate(Vec3 position, Quat rotation = {}, SceneObject* parent = nullptr) const;

private:
    SceneObject& Build(SceneObject* parent) const;
    static SceneObject& Finish(SceneObject& root);

    std::string name;
    Builder build;
};
