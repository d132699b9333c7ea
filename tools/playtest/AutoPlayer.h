#pragma once

#include <functional>

#include "playtest/Income.h"
#include "playtest/Pilot.h"
#include "world/records/BeeKinds.h"

/// Plays as a sensible player who watches no advertisement. It reads the game's state, as a player reads the screen,
/// but acts only through the finger.
class AutoPlayer {
public:
    explicit AutoPlayer(Finger& finger) : finger(finger), pilot(finger), income(finger) {}

    /// For that many real seconds, or until `done` says so.
    void Play(float seconds, std::function<bool()> done = {});

private:
    bool TimeToStop() const;
    /// `enough`, or the end of the playing time.
    std::function<bool()> Or(std::function<bool()> enough) const;
    /// Lets that much time pass, or less when the playing time ends first. False once it has ended.
    bool Wait(float seconds);

    void LeaveWhateverIsOpen();
    void PlayOnTheField();
    void EnterPortal(const Cell& portal);
    void Buy(const Cell& cell);
    /// Buys the upgrades that are worth their price.
    void Shop();
    void Gather(const Cell& crop);
    void Unload();

    // AutoPlayerBuildings.cpp
    /// False when there is nothing to go to the merge or the enchant building for.
    bool VisitABuilding();
    bool Visit(const SceneObject& building);
    /// One step on the screen of either building, its windows or the bonus merge.
    void AnswerBuildingPanels();
    /// On the open merge screen, up to the result window. False when it did not get that far.
    bool MergeThree(BeeRareType rarity);
    /// The same on the enchant screen.
    bool EnchantLastBee();
    bool PayAndAwait(std::string_view payButton, std::string_view resultButton);

    Finger& finger;
    Pilot pilot;
    Income income;
    double stopAt = 0;
    std::function<bool()> done;
};
