#pragma once

#include "platform/scene/Template.h"
#include "scenes/kit/Placing.h"

class BeeCraftIcon;
class SelectedBeeIcon;

// The ways in which the merge and enchant screens picture a bee.
namespace modify {

/// From one icon of the honeycomb to the next.
inline const Vec2 kGridCell{134, 154};

/// A cell of the honeycomb, with a `BeeCraftIcon` on its root.
Template GridIcon();

/// The same icon as a mere picture, `scale` times as large as in the grid, where it is 175 by 156. It stands in the
/// middle of `spot`.
BeeCraftIcon& AddDisplayIcon(kit::Node parent, const kit::Spot& spot, float scale);

/// The view of a slot: a small framed picture in the middle of `spot` with the rarity's name below it, hidden while
/// the slot is empty. The caller gives it its `selectedBeeSkin` and `emptySlot`.
SelectedBeeIcon& AddSlotPlate(kit::Node parent, const kit::Spot& spot);

/// A bee's model in a view of its own, which fills the square `spot`, over the rarity's name.
SelectedBeeIcon& AddPortrait(kit::Node parent, const kit::Spot& spot);

}  // namespace modify
