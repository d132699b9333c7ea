/*
 * Lets tests hold a bee in contact with a cell for a chosen time by calling the cell's Interact
 * before each game step.
 */
#pragma once

#include "platform/ui/Label.h"
#include "play/PlayTest.h"
#include "world/bees/AgentMover.h"
#include "world/bees/BeeStats.h"
#include "world/state/SingletoneBalanceSheet.h"

/// Brings bees into contact with cells without flying them there.
class CellTest : public PlayTest {
protected:
    static BeeStats& Player() { return GameMode::I().PlayerMover->GetObject().Require<BeeStats>(); }
    static SingletoneBalanceSheet& Balance() { return SingletoneBalanceSheet::I(); }

    // The time is rounded to whole frames and is never less than one, so 0 seconds still means one
    // contact.
    void Touch(Cell& cell, float seconds, BeeStats& bee = Player()) {
        for (long frames = std::max(1L, std::lround(seconds / kFrame)); frames > 0; --frames) {
            cell.Interact(bee);
            Step();
        }
    }
};
