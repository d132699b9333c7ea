/*
 * Staggers the grid by half a cell's height: cells 100 high give -50, or 50 with `invent`. Every
 * icon gets the offset and decides by its own column whether to use it.
 */
#include "progression/modify/BeeCraftPanel.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Layout.h"
#include "progression/modify/BeeCraftIcon.h"

void BeeCraftPanel::SetButtonsYOffset(bool invent) {
    const float halfCell = GetObject().Require<GridLayout>().CellSize.y / 2;
    for (const auto& child : GetObject().Children()) {
        if (auto* icon = child->Get<BeeCraftIcon>()) icon->SetYOffset(invent ? halfCell : -halfCell);
    }
}
