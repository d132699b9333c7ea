/*
 * Activates the child whose index Init derives from the cell's rarity and hides the rest, again
 * after five seconds and whenever enabled.
 */
#include "world/field/EggSkins.h"

#include "platform/scene/SceneObject.h"
#include "world/field/Cell.h"

void EggSkins::Init(const Cell& cell) {
    constexpr float kSecondLookAfter = 5;
    currentBeeType = static_cast<int>(cell.EggRareType) + 1;
    GetSkin();
    CallAfter(kSecondLookAfter, [this] { GetSkin(); });
}

void EggSkins::GetSkin() {
    const SceneObject& skins = GetObject();
    for (int i = 0; i < skins.ChildCount(); ++i) skins.Child(i).SetActive(i == currentBeeType);
}
