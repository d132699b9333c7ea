#pragma once

#include <functional>

#include "playtest/Finger.h"
#include "playtest/Pilot.h"
#include "support/EngineTest.h"
#include "world/field/Cell.h"
#include "world/field/Field.h"
#include "world/level/GameMode.h"
#include "world/state/SingletoneMain.h"

/// The whole game with its real scenes, and a finger to play it with. A test begins with one of the `Boot` calls.
class PlayTest : public EngineTest {
protected:
    PlayTest();

    /// Starts the app on whatever the data folder holds, and returns when the loading screen has gone.
    void Boot();
    /// The same from the save of a player who is past all three tutorials, as changed by `prepare`.
    void BootWith(const std::function<void(GameplayStats&)>& prepare = {});
    /// Quits as closing the window does, and starts again.
    void QuitAndBoot();
    /// Until the loading screen has gone.
    void WaitForLevel();

    static GameplayStats& Stats() { return SingletoneMain::Stats(); }
    static Cell& CellAt(int row, int position);
    /// The rarities of the bees, the best first.
    static std::vector<BeeRareType> Roster();
    /// The progress as the save file holds it now.
    static GameplayStats Saved();

    /// Sets a scene up without playing it: the cell is opened for nothing and put into `state`.
    static Cell& MakeCell(int row, int position, CellState state);
    /// Opens the middle of the board up to that row, in the same way, and leaves those cells empty.
    static void ClearWayTo(int row);
    static void PutPlayerAt(Vec3 position);
    /// The honey that the dearest cell of this world's field costs.
    static float DearestCell();

    /// Whether a text that holds `part` can be read now.
    static bool Shows(std::string_view part);

    /// The analytics events so far that hold `text`.
    int TimesReported(std::string_view text) const;

    /// Gives whatever the button sets sliding the time to arrive.
    void TapAndWait(std::string_view button);

    // For the advertisement that is showing or about to.
    void WatchAd();
    void CloseAdEarly();

    Finger finger{[this] { Step(); }};
    Pilot pilot{finger};
};
