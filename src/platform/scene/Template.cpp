/*
 * Makes scene objects from a recipe in two halves. Build creates an inactive root and runs the
 * recipe on it; Finish then lets the life cycle bring it to life. A given position and rotation
 * are set between the two, so components never wake in the wrong place.
 */
#include "platform/scene/Template.h"

#include "platform/scene/Engine.h"
#include "platform/scene/LifeCycle.h"
#include "platform/scene/SceneObject.h"

SceneObject& Template::Instantiate(SceneObject* parent) const { return Finish(Build(parent)); }

SceneObject& Template::Instantiate(Vec3 position, Quat rotation, SceneObject* parent) const {
    SceneObject& root = Build(parent);
    root.GetTransform().SetPosition(position);
    root.GetTransform().SetRotation(rotation);
    return Finish(root);
}

SceneObject& Template::Build(SceneObject* parent) const {
    if (!build) throw std::logic_error("An empty template was instantiated");
    SceneObject& root = parent ? parent->AddChild(name) : SceneObject::Create(name);
    root.underConstruction = true;
    root.activeInHierarchy = false;
    try {
        build(root);
    } catch (...) {
        root.DestroyNow();
        throw;
    }
    return root;
}

SceneObject& Template::Finish(SceneObject& root) {
    LifeCycle& life = Engine::Current().GetLifeCycle();
    // While a scene is being built, a root without a parent stays under construction; one with a
    // parent is released here.
    root.underConstruction = !root.Parent() && life.BuildingScene();
    life.Refresh(root);
    return root;
}
