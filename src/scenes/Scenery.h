#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/animation/Animator.h"
#include "platform/scene/SceneObject.h"

class MeshRenderer;
struct WorldLook;

// The pieces from which whatever stands in the world is built.

/// An empty child at that local position.
SceneObject& AddChildAt(SceneObject& parent, std::string name, Vec3 position);

/// A child that draws the whole model as one mesh.
MeshRenderer& AddMesh(SceneObject& parent, std::string_view model, Vec3 position = {});

/// Keeps `part` moving for ever; `motion` gets the game seconds that have passed.
void AddLoop(SceneObject& part, std::function<void(float seconds, Animator::PartPose& pose)> motion);

/// The light shadow of something that stands on the ground; the darker ones are left to what flies.
void AddShadow(SceneObject& object, float radius);

/// Calls `dress` when `object` comes to life, by when it is known which world this is.
void DressForWorld(SceneObject& object, std::function<void(const WorldLook&)> dress);

/// Has `object` give `ground`, and `comb` if there is one, the colours of the current world.
void UseWorldPalette(SceneObject& object, MeshRenderer& ground, MeshRenderer* comb);
