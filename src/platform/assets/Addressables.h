#pragma once

#include <string>

#include "platform/core/Callback.h"
#include "platform/core/Pending.h"
#include "platform/scene/Template.h"

class Sprite;

/// Objects and pictures by address. Loads end on the next frame, in the order in which they were asked for; one that
/// fails gives null, and a missing template is logged. Nothing is made for a caller who is gone by then.
namespace Addressables {

/// For as long as the engine runs. It takes the place of an earlier template at that address.
void Register(std::string address, Template recipe);

/// A new object under `parent`, or at the top of the scene. The load fails when `parent` is destroyed first.
void Instantiate(std::string address, SceneObject* parent, Callback<SceneObject*> done);
Pending<Ref<SceneObject>> Instantiate(std::string address, SceneObject* parent = nullptr);

/// Destroys an object that was made by address. For any other it does nothing and answers false.
bool ReleaseInstance(SceneObject& instance);

/// The address is that of `Sprite::TryLoad`. Sprites stay with the engine and need no release.
void LoadSprite(std::string address, Callback<const Sprite*> done);
Pending<const Sprite*> LoadSprite(std::string address);

}  // namespace Addressables
