/*
 * Takes a price from the player's crystals; a player who holds exactly that much pays and keeps 0.
 */
#include "progression/modify/CrystalPrice.h"

#include "world/state/SingletoneMain.h"

bool TryPayCrystals(float price) {
    GameplayStats& stats = SingletoneMain::Stats();
    if (price > stats.Crystals()) return false;
    stats.SetCrystals(stats.Crystals() - price);
    return true;
}
