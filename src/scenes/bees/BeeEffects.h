#pragma once

#include "platform/core/Color.h"

class BeeEnchantmentViewer;
class ParticleSystem;
class SceneObject;

// Each adds its effect as a child of `parent`, sized for a bee round that object's origin.
namespace bees {

/// Whether an effect belongs to the world, or to a screen that may have frozen the game.
enum class Setting { World, Screen };

/// The puff in which a model changes.
ParticleSystem& AddSmoke(SceneObject& parent, Setting setting);
/// The three auras, switched off, wired to `viewer`.
void AddAuras(SceneObject& parent, BeeEnchantmentViewer& viewer, Setting setting);

/// For the player's bee when it is left alone.
ParticleSystem& AddSnoring(SceneObject& parent);
/// For a bot that stays in one place, which it mostly does on a flower.
ParticleSystem& AddPollenMotes(SceneObject& parent);

/// A ring of light and a shower of stars.
ParticleSystem& AddArrival(SceneObject& parent, Color color);
/// A whirl that gathers for a second and a half, by when the bee in it is gone.
ParticleSystem& AddTeleport(SceneObject& parent, Color color);
/// Glitter left along the way.
void AddTrail(SceneObject& parent, Color color);

}  // namespace bees
