/*
 * Checks that the pilot completes a flight although an app pause has taken its finger off the
 * joystick, and that it reports an interruption when a shop panel covers the joystick meanwhile. A
 * handler on the finger's frames causes the disturbance at a chosen frame.
 */
#include "play/PlayTest.h"
#include "progression/shop/UpdateValuesPanel.h"

namespace {

using Outcome = Pilot::Outcome;

class PilotTest : public PlayTest {};

TEST_F(PilotTest, AFlightGoesOnWhenAPauseHasEndedItsPress) {
    const struct {
        const char* what;
        bool shopOpens;
        Outcome outcome;
    } cases[] = {
        {"the app leaves and returns", false, Outcome::Arrived},
        {"and meanwhile the shop comes over the joystick", true, Outcome::Interrupted},
    };
    for (const auto& [what, shopOpens, outcome] : cases) {
        // At each frame between two of the pilot's looks.
        for (int pauseAt = 30; pauseAt < 40; ++pauseAt) {
            SCOPED_TRACE(fmt::format("{}, at frame {}", what, pauseAt));
            BootWith();
            ClearWayTo(5);
            int frames = 0;
            const Subscription interruption = finger.Stepped.Subscribe([&, shopOpens = shopOpens] {
                ++frames;
                // One frame before the pause, so the panel is already there when the pilot would
                // press again.
                if (shopOpens && frames == pauseAt - 1)
                    SceneObject::FindComponent<UpdateValuesPanel>()->OpenClosePanels();
                if (frames != pauseAt) return;
                engine->SetPaused(true);
                engine->SetPaused(false);
            });
            EXPECT_EQ(pilot.FlyTo(CellAt(5, 6)), outcome);
            // Ten seconds' worth of frames.
            EXPECT_LT(frames, 10 / kFrame) << "The bee stood still";
            // The handler refers to this pass's counter and would otherwise fire in the next.
            finger.Stepped.Unsubscribe(interruption);
        }
    }
}

}  // namespace
