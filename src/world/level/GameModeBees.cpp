/*
 * Puts bees into the scene, for the saved roster and for newly won ones. AddBeeBot attaches an
 * existing record to a fresh scene bee, while SpawnNewBee uses the record that the bee comes with
 * and leaves it to its callers to add that to the roster. Both go through AddBeOnScene, so
 * AllBeesScene lists the bees of either kind.
 */
#include "world/level/GameMode.h"

#include <fmt/format.h>

#include "progression/modify/Extensions.h"
#include "progression/offers/OffersManager.h"
#include "progression/screens/SingletoneScreenMessage.h"
#include "world/bees/BeeBase.h"
#include "world/bees/BeeStats.h"
#include "world/state/SingletoneMain.h"
#include "world/state/SingletoneSave.h"

namespace {

const Vec3 kSpawnLift{0, 0.5831873f, 0};
/// Between the bees of the line in which the roster starts a world.
constexpr float kSpawnSpacing = 0.2f;
/// A longer line would reach past the plaza, and put bees down at sea or on undiscovered ground that they cannot leave.
constexpr int kBeesInALine = 30;

}  // namespace

Vec3 GameMode::SpawnPoint() const { return BeeBeeBase->GetTransform().Position() + kSpawnLift + beeSpawnPointOffset; }

BeeStats& GameMode::AddBeOnScene(Vec3 position) {
    // The result refers to the bee itself, not to the list's entry, so it outlasts the list's
    // growth.
    return *AllBeesScene.emplace_back(beePrefab.Instantiate(position).Require<BeeStats>());
}

void GameMode::AddBeeBot(BeeDataPtr beeData, int index) {
    // Even places go right and odd ones left, ever further out: 0.1, -0.3, 0.5, -0.7. Place 30
    // starts again at 0.1.
    const float shift = (static_cast<float>(index % kBeesInALine) + 0.5f) * kSpawnSpacing;
    BeeStats& bee = AddBeOnScene(SpawnPoint() + kRight * (index % 2 == 0 ? shift : -shift));
    bee.BeeData = std::move(beeData);
    bee.SetBeeLevel();
}

BeeDataPtr GameMode::SpawnNewBee(BeeRareType rarity, Vec3 position, Vec3 effectPosition) {
    BeeStats& bee = AddBeOnScene(position);
    beeParticlePrefab.Instantiate(effectPosition);
    // The rarity has to be in the record before SetBeeLevel is called.
    bee.BeeData->BeeLevel = rarity;
    bee.SetBeeLevel();
    return bee.BeeData;
}

BeeDataPtr GameMode::AddCraftBot(BeeRareType rareType) {
    BeeDataPtr record = SpawnNewBee(rareType, SpawnPoint(), SpawnPoint());
    SingletoneMain::I().AddNewBee(record);
    SingletoneSave::I().Save(true);
    return record;
}

void GameMode::AddCraftBotById(int id) {
    constexpr int kSuperBeeId = 7;
    if (id == kSuperBeeId) return OffersManager::I().SuperBeeAllow();
    AddCraftBot(static_cast<BeeRareType>(id));
}

void GameMode::AddBeeBotFromEgg(EggRare rareType, Vec3 position, const CellInfo& info) {
    const BeeRareType rarity = BeeStats::RollBeType(rareType);
    // The id is built from the cell's place, so the same egg gives the same id again.
    const std::string id = fmt::format("{}{}{}", Extensions::GetBeeBotName(), info.CellPos, info.CellRow);
    // Checked before spawning, so that a repeat leaves no bee in the scene without a place in the
    // roster.
    if (SingletoneMain::I().HasThisBee(id)) return;

    const BeeDataPtr record = SpawnNewBee(rarity, position + kUp, position + kSpawnLift);
    SingletoneScreenMessage::I().ShowMessage_YouGot(rarity);
    SingletoneMain::I().AddNewBee(record, SingletoneMain::I().UnusedBeeId(id));
}

BeeStats* GameMode::FindSceneBee(const BeeDataPtr& record) const {
    for (const Ref<BeeStats>& bee : AllBeesScene) {
        // Compares the record's identity, not its contents, and passes over entries whose bee is
        // gone.
        if (bee && bee->BeeData == record) return bee.Get();
    }
    return nullptr;
}
