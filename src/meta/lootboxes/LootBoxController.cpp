/*
 * Keeps one shared store of slots, loaded and matched to the configured layout or else built anew,
 * and moves its boxes from state to state. Initialisation must come first, since without a store
 * every slot index is refused. Time is kept as a start date, from which `UpdateBoxTimer` works out
 * the elapsed seconds for both the tick and a speed-up. Changes during play end in `UpdateEvent`,
 * which tells the listeners and then saves. Listeners may call back into the slots, so methods
 * hold a box by shared pointer while they work on it.
 */
#include "meta/lootboxes/LootBoxController.h"

#include <fmt/format.h>

#include "framework/core/Persistence.h"
#include "framework/core/Saturate.h"
#include "platform/core/Log.h"

namespace Tolvex {
namespace {

using EState = FLootBox::EState;
using ExtensionMethods::IsEmpty;

constexpr float kTickSeconds = 1;

bool HoldsSupply(const LootBoxSlot& slot) { return slot && slot->IsSupply(); }

}  // namespace

void LootBoxController::BeginPlay() {
    GACHA->Init(Data.GACHAData);
    InitPlayerBoxes();
}

void LootBoxController::InitPlayerBoxes() {
    const std::vector<LootBoxSlot>& layout = Data.StoreSettings.Slots;
    PlayerBoxes = Load();
    // Slots are matched by position, so a save fits only a layout of the same length. With 4 saved
    // slots and 5 in the layout the saved boxes are dropped and a new store is built.
    if (PlayerBoxes && PlayerBoxes->Slots.size() == layout.size()) {
        for (int slot = 0; slot < SlotCount(); ++slot) Reconcile(PlayerBoxes->Slots[slot], layout[slot]);
    } else {
        BuildNewStore();
    }
    // The limit comes from the configuration at each start, whatever the save says.
    PlayerBoxes->SimultaneousOpeningBoxesCount = Data.StoreSettings.SimultaneousOpeningBoxesCount;
    EventOnInitDone.Raise(*PlayerBoxes);

    for (int slot = 0; slot < SlotCount(); ++slot) {
        const LootBoxSlot box = GetMyBox(slot);
        // Only supplies that are not yet running are started; one that is `OPENING` or
        // `READY_TO_OPEN` keeps its progress from the last session.
        if (HoldsSupply(box) && (box->State == EState::NONE || box->State == EState::IDLE)) StartOpen(slot);
    }
    // `Reconcile` neither announces nor saves, so its changes would not be stored without this
    // call when no supply was started.
    Save();
}

// Brings one saved slot in line with the layout. A slot planned empty loses a supply box but keeps
// a box that the player won, and a plan without a template leaves the slot alone.
void LootBoxController::Reconcile(LootBoxSlot& saved, const LootBoxSlot& planned) const {
    if (IsEmpty(planned)) {
        if (HoldsSupply(saved)) saved = nullptr;
        return;
    }
    const FLootBox* pattern = Data.GetBox(planned->UID);
    if (!pattern) return;
    if (IsEmpty(saved) || !planned->IsSupply()) {
        saved = std::make_shared<FLootBox>(*pattern);
    } else if (saved->IsSupply()) {
        // The template's conditions replace the saved ones, so a changed duration takes effect,
        // but `Amount` is carried over. State and start date stay too, and the opening goes on.
        const int elapsed = saved->OpenConditions.Amount;
        saved->OpenConditions = pattern->OpenConditions;
        saved->OpenConditions.Amount = elapsed;
        saved->RewardAmount = pattern->RewardAmount;
    }
}

void LootBoxController::BuildNewStore() {
    Log::Warning("Init new Loot boxes store for player!");
    PlayerBoxes = std::make_shared<FLootBoxStore>();
    for (const LootBoxSlot& planned : Data.StoreSettings.Slots) {
        const FLootBox* pattern = HoldsSupply(planned) ? Data.GetBox(planned->UID) : nullptr;
        PlayerBoxes->Slots.push_back(pattern ? std::make_shared<FLootBox>(*pattern) : nullptr);
    }
    // A new player's supplies are ready at once.
    for (int slot = 0; slot < SlotCount(); ++slot) {
        const LootBoxSlot box = GetMyBox(slot);
        if (!HoldsSupply(box)) continue;
        // `SpeedUp` ignores a box with a zero date, so the clock has to be started first. With a
        // `MaxAmount` of 3600 the start then moves back an hour, the elapsed time reaches 3600 and
        // the box becomes ready.
        box->TimeLabel = DateTime::UtcNow();
        SpeedUp(slot, box->OpenConditions.MaxAmount);
    }
}

int LootBoxController::AddBox(std::string_view boxUid) {
    const FLootBox* pattern = Data.GetBox(boxUid);
    // Without a store this is -1 as well, so `PlayerBoxes` is not touched below.
    const int slot = FreeSlotIndex();
    if (!pattern || slot < 0) {
        Log::Error(pattern ? "There is no free slot!" : fmt::format("Unable to find loot box by UID: {}", boxUid));
        return -1;
    }
    // The slot gets its own copy, so later changes of state and time leave the template as it is.
    PlayerBoxes->Slots[slot] = std::make_shared<FLootBox>(*pattern);
    PlayerBoxes->Slots[slot]->State = EState::NEW;
    UpdateEvent();
    return slot;
}

void LootBoxController::BoxAction(int slot, int amount) {
    const LootBoxSlot box = GetMyBox(slot);
    // An empty slot and a bad index both come out as `NONE`, and nothing happens.
    switch (box ? box->State : EState::NONE) {
        case EState::NEW: return SetIdle(slot);
        case EState::IDLE: return StartOpen(slot);
        case EState::OPENING: return SpeedUp(slot, amount);
        case EState::READY_TO_OPEN: return OpenSlot(slot);
        case EState::NONE: return;
    }
}

bool LootBoxController::CheckSlot(int slot) const {
    const bool exists = slot >= 0 && slot < SlotCount();
    if (!exists) Log::Error("GetMyBox -> Bad Parameters!");
    return exists;
}

LootBoxSlot LootBoxController::GetMyBox(int slot) const { return CheckSlot(slot) ? PlayerBoxes->Slots[slot] : nullptr; }

void LootBoxController::SetIdle(int slot) {
    const LootBoxSlot box = GetMyBox(slot);
    if (!box) return;
    box->State = EState::IDLE;
    UpdateEvent();
}

void LootBoxController::StartOpen(int slot) {
    const LootBoxSlot box = GetMyBox(slot);
    if (!box) return Log::Error(fmt::format("Unablet o fidn box in slot! {0}", slot));
    // Supplies skip the limit, which also lets `OpenSlot` and `InitPlayerBoxes` restart them at
    // any time.
    if (!box->IsSupply() && OpeningLimitReached()) return Log::Error("Simultaneous opening boxes limit reached!");
    box->TimeLabel = DateTime::UtcNow();
    box->OpenConditions.Amount = 0;
    box->State = EState::OPENING;
    UpdateEvent();
}

void LootBoxController::SpeedUp(int slot, int seconds) {
    const LootBoxSlot box = GetMyBox(slot);
    if (!box || box->TimeLabel.IsZero()) return;
    // Moving the start back makes the elapsed time longer: 40 seconds in, a speed-up of 30 gives
    // 70.
    box->TimeLabel = box->TimeLabel.AddSeconds(-static_cast<double>(seconds));
    UpdateBoxTimer(*box);
    UpdateEvent();
}

void LootBoxController::OpenSlot(int slot) {
    // This pointer keeps the box alive while listeners run, even if one empties the slot. A new
    // box therefore cannot have the same address, and the comparison below can be relied on.
    const LootBoxSlot box = GetMyBox(slot);
    if (!box) return;
    OpenBox(box.get(), 1);
    // A listener may have put another box there by now.
    if (GetMyBox(slot) != box) return;
    if (!box->IsSupply()) return RemoveBoxFromSlot(slot);
    box->OpenConditions.Amount = 0;
    box->State = EState::IDLE;
    box->TimeLabel = {};
    StartOpen(slot);
}

void LootBoxController::OpenBox(const FLootBox* box, int count) {
    if (!box) return;
    // The draws are counted over all the openings: a `count` of 3 with a `RewardAmount` of 2 asks
    // for 6.
    const auto rewards = GACHA->OpenBox(box->GACHAuid, Saturate::Multiply(count, box->RewardAmount));
    EventOnLootBoxOpenReward.Raise(*box, count, rewards);
}

void LootBoxController::RemoveBoxFromSlot(int slot) {
    if (!CheckSlot(slot)) return;
    PlayerBoxes->Slots[slot] = nullptr;
    UpdateEvent();
}

int LootBoxController::FreeSlotIndex() const {
    for (int slot = 0; slot < SlotCount(); ++slot) {
        if (IsEmpty(PlayerBoxes->Slots[slot])) return slot;
    }
    return -1;
}

int LootBoxController::FreeSlotsAmount() const {
    return PlayerBoxes ? static_cast<int>(std::ranges::count(PlayerBoxes->Slots, LootBoxSlot())) : 0;
}

int LootBoxController::OpeningBoxAmount(bool bExceptSupply) const {
    if (!PlayerBoxes) return 0;
    return static_cast<int>(std::ranges::count_if(PlayerBoxes->Slots, [&](const LootBoxSlot& box) {
        return !IsEmpty(box) && box->State == EState::OPENING && !(bExceptSupply && box->IsSupply());
    }));
}

bool LootBoxController::OpeningLimitReached() const {
    // With a limit of 1, one ordinary box that is opening is enough to refuse the next. Without a
    // store nothing may open.
    return !PlayerBoxes || OpeningBoxAmount(/*bExceptSupply=*/true) >= PlayerBoxes->SimultaneousOpeningBoxesCount;
}

void LootBoxController::ToggleTickCoroutine(bool on) {
    if (on) {
        if (tick) return Log::Error("Tick Coroutine is already running!");
        tick = Run(Tick());
    } else {
        if (!tick) return Log::Error("Unable to stop coroutine: Tick Coroutine is not running!");
        tick.Stop();
    }
}

Routine LootBoxController::Tick() {
    for (;;) {
        for (int slot = 0; slot < SlotCount(); ++slot) {
            // The slot is read afresh on each step, because a listener told by `UpdateBoxTimer`
            // may have changed the row.
            const LootBoxSlot box = GetMyBox(slot);
            if (box && box->State == EState::OPENING) UpdateBoxTimer(*box);
        }
        co_await Seconds(kTickSeconds);
    }
}

void LootBoxController::UpdateBoxTimer(FLootBox& box) {
    // Counting from the UTC start date includes the time when the game was closed. A box started
    // 90 seconds ago with a `MaxAmount` of 60 becomes ready on the first update.
    box.OpenConditions.Amount = Saturate::Round(static_cast<float>((DateTime::UtcNow() - box.TimeLabel).count()));
    // Until the box is ready only `Amount` changes, with no event and no save from here.
    if (box.OpenConditions.Amount < box.OpenConditions.MaxAmount) return;
    box.State = EState::READY_TO_OPEN;
    UpdateEvent();
}

void LootBoxController::UpdateEvent() {
    // The local pointer keeps the store alive if a listener replaces `PlayerBoxes`. Saving comes
    // after the event, so what listeners change is stored too.
    if (const auto store = PlayerBoxes) EventOnUpdate.Raise(*store);
    Save();
}

void LootBoxController::Save() const {
    if (PlayerBoxes) Persistence::SaveEncrypted(SaveFileKey, PlayerBoxes);
}

std::shared_ptr<FLootBoxStore> LootBoxController::Load() const {
    return Persistence::GetEncrypted<std::shared_ptr<FLootBoxStore>>(SaveFileKey, nullptr);
}

}  // namespace Tolvex
