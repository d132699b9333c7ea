/*
 * Plays the pop and shrink effects for the parts of a cell, and holds the tools that force a state
 * on it. A part that is revealed is activated and then popped by its own AppearTween. The tools go
 * through SetCurrentCellState, so a forced cell is built like any other.
 */
#include "world/field/Cell.h"

#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "world/field/AppearTween.h"
#include "world/field/Field.h"

void Cell::AppearAnim(Transform* t) {
    if (!t) return;
    SceneObject& object = t->GetObject();
    if (!object.Get<AppearTween>()) {
        Log::Error("No AppearTween Component on " + object.Name() + " found!");
        // The tween added here has no obstacle to hold back, but it lets the part pop in spite of
        // the error.
        object.Add<AppearTween>();
    }
    object.Require<AppearTween>().Appear();
}

void Cell::Reveal(SceneObject& object) {
    object.SetActive(true);
    AppearAnim(&object.GetTransform());
}

void Cell::DisappearAnimation(Transform& tr) {
    Log::Info(tr.GetObject().Name());
    DisappearAnimationCT = Run(ShrinkAway(tr));
}

void Cell::DebugSettupCurrentCell(CellState cellState) {
    SetCurrentCellState(cellState);
    CurrentCellInfo.onlyForOffer = Offer::None;
    Run(InitEggSkinAfter(NextFrame()));
}

void Cell::SetPickEggRareType(EggRare value) {
    // The egg is entered twice. The first pass may roll a rarity, which the next line overwrites;
    // the second rebuilds the egg with the chosen one and prices it accordingly.
    DebugSettupCurrentCell(CellState::Egg);
    CurrentCellInfo.EggRare = EggRareType = value;
    SetCurrentCellState(CellState::Egg);
}

void Cell::SetOpenCellForOffer(Offer value) {
    DebugSettupCurrentCell(CellState::Opened);
    // Has to follow the call above, which resets the offer to None.
    CurrentCellInfo.onlyForOffer = value;
}

void Cell::SaveCustomLevel() { Field::Instance->SaveCustomLevel(); }
