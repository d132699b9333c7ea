/*
 * Handles bees touching the portals of a world. A real portal passes the player's entry to
 * GameMode::GameEnd once its grace second is over, while a side portal answers with a message
 * alone.
 */
#include "world/level/Portal.h"

#include "framework/core/Locale.h"
#include "progression/screens/SingletoneScreenMessage.h"
#include "world/bees/AgentMover.h"
#include "world/level/GameMode.h"

namespace {

constexpr float kGraceSeconds = 1;
constexpr float kRefusalSeconds = 3;

}  // namespace

Routine Portal::OpenSoon() {
    co_await Seconds(kGraceSeconds);
    allowToEnter = true;
}

void Portal::OnTriggerEnter(Collider& other) {
    // An entry during the grace second is dropped and not remembered.
    if (allowToEnter && AgentMover::IsPlayer(other)) GameMode::I().GameEnd();
}

void SidePortals::OnTriggerEnter(Collider& other) {
    if (!AgentMover::IsPlayer(other)) return;
    SingletoneScreenMessage::I().ShowMessage(Tolvex::Locale::GetText("SID_NOT_ENOUGH_BEES"), kRed,
                                             /*doNotWrapping=*/true, kRefusalSeconds, SoundsEnum::NotEnoughHoney);
}
