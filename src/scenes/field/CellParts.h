#pragma once

#include <string>

#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"

class AppearTween;
class Cell;
class ParticleSystem;

/// One cell of the field, with everything that may come to stand on it.
Template CellTemplate();

// The pieces of that template, a file to each subject.

/// Lets `object` pop into view with a bounce.
AppearTween& AddPop(SceneObject& object);

/// A number that follows from where the thing stands, so that no cell looks like its neighbours and each looks the same
/// after a restart.
unsigned QuirkOf(const Transform& thing);

/// A hidden child that pops into view. Most cells never show most of their parts, so `furnish` builds its content only
/// when it is first shown.
SceneObject& AddHiddenPart(SceneObject& cell, std::string name, Template::Builder furnish);

void AddFlower(Cell& cell);
void AddCrystal(Cell& cell);
Template PropTemplate();

Template EggTemplate();
/// The ghost of the end egg, which shows where the way leads.
void FurnishEndEggAhead(SceneObject& root);

ParticleSystem& AddOpeningBurst(SceneObject& cell);
/// The cloud that a rising comb blows away.
ParticleSystem& AddCloudBurst(SceneObject& cell);
/// The wax and honey into which a comb breaks.
ParticleSystem& AddCombBurst(SceneObject& cell);

/// The chest, the offer markers, the second base and the portal.
void AddFixtures(Cell& cell);
