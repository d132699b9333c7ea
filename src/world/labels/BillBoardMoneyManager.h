#pragma once

#include "platform/core/Random.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

/// Makes the floating amount labels. It stands on the level driver's object.
class BillBoardMoneyManager final : public Component {
public:
    /// The label appears a little above the point, and a little to one side at random.
    void SpawnBillBoard(Vec3 position, float honey, float pollen, float simpleValue);
    void SpawnBillBoard(float x, float y, float z, float honey, float pollen, float simpleValue) {
        SpawnBillBoard({x, y, z}, honey, pollen, simpleValue);
    }

    /// Has a `BillBoardMoneyAdd` on its root.
    Template billboard;

private:
    void OnStart() override;

    RandomSource scatter;
};
