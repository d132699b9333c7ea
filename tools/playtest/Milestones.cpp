/*
 * Compares the game's counters with those of the previous look and reports every unit of increase
 * separately.
 */
#include "playtest/Milestones.h"

#include "platform/core/Time.h"
#include "world/state/SingletoneMain.h"

void Milestones::Look() {
    if (!SingletoneMain::Exist()) return;
    const GameplayStats& stats = SingletoneMain::Stats();
    const auto announce = [&](const std::string& what, int times = 1) {
        // A negative count reports nothing: bees going from 5 to 3 give -2.
        for (int i = 0; i < times; ++i) report(Time::RealNow(), what);
    };
    if (stats.Pollen() > 0 && !std::exchange(seenPollen, true)) announce("pollen");
    if (stats.Honey() > 0 && !std::exchange(seenHoney, true)) announce("honey");

    const Tally now{stats.World(), static_cast<int>(stats.OpenedCellCount), static_cast<int>(stats.BeesData.size()),
                    stats.PlayerSpeed + stats.HoneyConversionRate + stats.WorkerSpeed + stats.WorkerCapacity};
    // The first look compares the tally with itself, so progress that a loaded save already holds
    // is not announced.
    const Tally before = std::exchange(last, now).value_or(now);
    announce("cell", now.cells - before.cells);
    announce("bee", now.bees - before.bees);
    announce("upgrade", now.upgrades - before.upgrades);
    if (now.world != before.world) announce("world " + std::to_string(now.world));
}
