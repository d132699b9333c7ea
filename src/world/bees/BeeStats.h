#pragma once

#include <array>
#include <string_view>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "world/records/BeeData.h"
#include "world/records/CellKinds.h"

class AgentMover;
class BeeBase;
class Cell;
class ParticleSystem;

/// A bee's record and its work: each frame it picks a cell within reach, works on it, and unloads at a hive base.
/// Where it flies is up to its `AgentMover`.
class BeeStats final : public Component {
public:
    using BeeRareType = ::BeeRareType;
    using Enchantment = ::Enchantment;

    static constexpr float DefaultSpeed = 2;

    /// The text keys of each enchantment's name and description, by its value.
    static const std::array<std::string_view, kEnchantmentCount> enchantmentSids, enchantmentDescrSids;

    /// The player's bee has unloaded pollen.
    static inline Event<> OnPlayerAndBaseCollide;

    /// The rarity that an egg hatches.
    static BeeRareType RollBeType(EggRare eggRare);

    /// Takes speed, capacity and model from the record's rarity.
    void SetBeeLevel();
    /// True also for a bee without a mover.
    bool IsBot() const;

    /// A bot's own load; for the player's bee, the pollen of the game state.
    float CurrentPollen() const;
    void SetCurrentPollen(float value);
    /// Emptied flowers visited since the last unloading.
    int CurrentFlowers() const { return currentFlowers; }
    void SetCurrentFlowers(int value) { currentFlowers = value; }
    /// A bot has visited as many flowers as it can carry.
    bool IsFull() const;
    /// The base speed. Upgrades and enchantments come on top of it.
    float Speed() const { return speed; }
    void SetSpeed(float value);
    Cell* CellToInteract() const { return cellToInteract.Get(); }
    /// A bot refuses closed cells and eggs.
    void SetCellToInteract(Cell* cell);

    void AddPolen(float amount);
    void AddCrystal(float amount);

    /// Takes the record that an enchantment or its undo has made: aura, speed and honey generation follow it.
    void ReplaceRecord(BeeDataPtr record);
    void UpdateEnchantModifiers() { SetSpeed(speed); }
    void EnchantEvent() const { OnEnchant.Raise(); }
    /// Starts the record's honey generation anew, or stops it when the record has none.
    void UpdateAutoGenerating();
    /// For developers who have edited the record's enchantments by hand: works its modifiers out anew.
    void DebugApplyCustomEnchatments();

    /// A super bee arrives empty-handed, and leaves its load at the main base when it goes.
    void Appear() {}
    void Dissapear();

    /// A roster bot shares this record with the roster.
    BeeDataPtr BeeData = MakeBeeData();
    int MaxFlowers = 2;
    Event<> OnEnchant;

    // Set by the bee's template.
    bool SuperBee = false;
    /// Only shows a record on the enchant screen.
    bool previewEnchantBee = false;
    /// The reach for flowers, crystals and eggs, and for every other cell.
    float distanceToFlower = 2.4f;
    float distanceToCell = 0.9f;
    Ref<ParticleSystem> TeleportParticleSystem;

private:
    void OnStart() override;
    void OnUpdate() override;

    AgentMover* Mover() const;
    void FollowRecord();
    Routine GeneratingHoney();

    // BeeStatsWork.cpp: the steps of a frame.
    void SelectFlowerOrEgg();
    void SelectCell();
    void CollisionWithBase();
    void Unload(BeeBase& base);
    void CheckAndClearCell();
    bool IsOutOfReach(const Cell& target) const;
    void CheckEggsNearby();

    mutable Ref<AgentMover> mover;
    float speed = DefaultSpeed;
    float currentPollen = 0;
    int currentFlowers = 0;
    Ref<Cell> cellToInteract;
    /// Game seconds until a new flower or crystal is worked on.
    float coolDownResourcesInteract = 0;
    /// Game seconds after an unloading in which an empty bee gets no message.
    float collisionWithBaseCooldown = 0;
    /// Frames until the next look for eggs.
    int checkTime = 0;

    /// The record whose `OnStartHoneyGeneration` this bee listens to.
    BeeDataPtr followedRecord;
    RoutineHandle honeyGenerating;
};
