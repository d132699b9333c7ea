/*
 * Places a label near a point and fills in its amounts, after registering itself with GameMode for
 * others to reach.
 */
#include "world/labels/BillBoardMoneyManager.h"

#include "world/labels/BillBoardMoneyAdd.h"
#include "world/level/GameMode.h"

namespace {

constexpr float kScatter = 0.6f;
constexpr float kHeight = 2;

}  // namespace

void BillBoardMoneyManager::SpawnBillBoard(Vec3 position, float honey, float pollen, float simpleValue) {
    const Vec3 offset{scatter.Range(-kScatter, kScatter), kHeight, scatter.Range(-kScatter, kScatter)};
    auto& label = billboard.Instantiate(position + offset).Require<BillBoardMoneyAdd>();
    // These go in after the label is made, which is in time because it reads them only in its
    // OnStart.
    label.honey = honey;
    label.pollen = pollen;
    label.simpleValue = simpleValue;
}

void BillBoardMoneyManager::OnStart() { GameMode::I().BillBoardMoneyManager = this; }
