#pragma once

/// A scene with some of everything that the engine draws: an island on which "Bee" flies round the hive, "Sparks",
/// a label in the world, a "List" that scrolls, text in two scripts, and a model in the panel "Portrait".
void BuildShowcase();
