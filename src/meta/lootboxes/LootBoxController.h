#pragma once

#include "meta/gacha/Gacha.h"
#include "meta/lootboxes/LootBoxConfigSO.h"
#include "platform/core/Event.h"

namespace Tolvex {

/// The player's loot-box slots. A box is won into a free slot, waits, is started, takes its time on the calendar
/// clock, and is opened into gacha rewards. Every change is announced and saved.
class LootBoxController final : public Component {
public:
    using OnLootBoxUpdate = Event<const FLootBoxStore&>;
    /// The box, how many times it was opened, and its rewards: none when its gacha box does not exist.
    using OnLootBoxReward = Event<const FLootBox&, int, const std::optional<ItemList>&>;

    /// Call it once `Data` and `GACHA` are set.
    void BeginPlay();
    /// Loads the slots and brings them in line with the layout.
    void InitPlayerBoxes();

    /// The slot that the new box went into, or -1.
    int AddBox(std::string_view boxUid);
    /// Takes the slot's box one step further; `amount` is the seconds by which a box that is opening is sped up.
    void BoxAction(int slot, int amount);
    LootBoxSlot GetMyBox(int slot) const;
    void SetIdle(int slot);
    void StartOpen(int slot);
    void SpeedUp(int slot, int seconds);
    void OpenSlot(int slot);
    void OpenBox(const FLootBox* box, int count);
    void RemoveBoxFromSlot(int slot);

    /// -1 when there is none.
    int FreeSlotIndex() const;
    int FreeSlotsAmount() const;
    int OpeningBoxAmount(bool bExceptSupply) const;
    bool OpeningLimitReached() const;

    /// The tick updates the timers once every second of game time. It ends when the object is deactivated.
    void ToggleTickCoroutine(bool on);

    void UpdateEvent();
    void Save() const;
    /// Null when nothing is stored.
    std::shared_ptr<FLootBoxStore> Load() const;

    std::string SaveFileKey = "LootBoxesKey";
    LootBoxConfigSO Data;
    Ref<Gacha> GACHA;
    /// Null before `InitPlayerBoxes`.
    std::shared_ptr<FLootBoxStore> PlayerBoxes;

    OnLootBoxUpdate EventOnInitDone;
    OnLootBoxUpdate EventOnUpdate;
    OnLootBoxReward EventOnLootBoxOpenReward;

private:
    int SlotCount() const { return PlayerBoxes ? static_cast<int>(PlayerBoxes->Slots.size()) : 0; }
    bool CheckSlot(int slot) const;
    void Reconcile(LootBoxSlot& saved, const LootBoxSlot& planned) const;
    void BuildNewStore();
    void UpdateBoxTimer(FLootBox& box);
    Routine Tick();

    RoutineHandle tick;
};

}  // namespace Tolvex
