#pragma once

#include "platform/scene/Template.h"

class DynamicJoystick;
class Transform;

namespace bees {

/// Of a bee's root above the ground. Its model flies higher.
inline constexpr float kRootHeight = 0.5831873f;

/// Puts the model of every rarity at its address. A scene that shows bots or display bees calls this first.
void RegisterModels();

/// A bee of the roster, with `BeeStats` and `AgentMover` on its root.
Template Bot();
/// The scene gives its `AgentMover` the joystick and the two camera rigs.
Template Player();
/// Inactive until its `SuperBeeAppearDissapear` calls it to the player's side.
Template SuperBee(Transform& player);

/// A bee for a screen, on real time: about 1.4 units long, round its origin and turned to the viewer. Its root carries
/// the `BeeVisual`.
Template DisplayBee();
/// The same with auras. `BeeStats` and `BeeEnchantmentViewer` are on its root, and the `BeeVisual` on its child.
Template PreviewBee();

/// Greets a new bot, and then removes itself.
Template SpawnEffect();

/// The area that steers the player's bee. It fills `canvas`, and so belongs behind the rest of the interface.
DynamicJoystick& AddJoystick(SceneObject& canvas);

}  // namespace bees
