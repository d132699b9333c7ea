/*
 * Checks how coroutines and delayed calls run on a component: when they start, which clock they
 * wait by, and what ends them. The small routines of the fixture raise a shared counter, so the
 * expected count shows how far each got. Run goes on to the first real wait at once, and each
 * later stretch needs a Step or Pass. Errors that leave a routine are read back with TakeErrors.
 */
#include "support/EngineTest.h"

using testing::ElementsAre;

namespace {

class RoutineTest : public EngineTest {
protected:
    /// Counts a step before each wait, for ever; `midStep` runs between the two counts of the second step.
    Routine Count(std::function<void()> midStep = [] {}) {
        ++steps;
        co_await NextFrame();
        midStep();
        for (;;) {
            ++steps;
            co_await NextFrame();
        }
    }

    Routine After(Wait wait) {
        co_await wait;
        ++steps;
    }

    Routine Fail() {
        co_await NextFrame();
        throw std::runtime_error("inner");
    }

    // The first wait is already fulfilled and costs no frame, so the count is 1 as soon as Run
    // returns. The last line is not reached, because the error of Fail ends this routine too.
    Routine Nest() {
        co_await After(Until([] { return true; }));
        co_await After(Seconds(0.5f));
        co_await Fail();
        ++steps;
    }

    // The owner is added to the object, so the object has to be declared first.
    SceneObject& object = SceneObject::Create("owner");
    Component& owner = object.Add<Component>();
    RoutineHandle handle;
    int steps = 0;
};

TEST_F(RoutineTest, RunsAtOnceAndOutlivesDisablingButNotDeactivation) {
    handle = owner.Run(Count());
    EXPECT_EQ(steps, 1);
    owner.SetEnabled(false);
    Step(2);
    // One count from the start and one for each of the two steps, despite the disabled component.
    EXPECT_EQ(steps, 3);

    object.SetActive(false);
    // Activating the object again does not bring the routine back.
    object.SetActive(true);
    Step(2);
    EXPECT_EQ(steps, 3);
    EXPECT_FALSE(handle);
}

TEST_F(RoutineTest, OneThatEndsItselfRunsOnToItsNextWait) {
    const std::function<void(Component&)> endings[] = {
        [&](Component&) { handle.Stop(); },
        [](Component& self) { self.StopAllRoutines(); },
        [](Component& self) { self.GetObject().SetActive(false); },
        [](Component& self) { self.GetObject().DestroyNow(); },
    };
    // The ending strikes between the first and second count. The body cannot be broken off midway,
    // so it counts to 2, reaches its wait and is not resumed in the steps that remain.
    for (const auto& end : endings) {
        Component& self = SceneObject::Create("self").Add<Component>();
        steps = 0;
        handle = self.Run(Count([&] { end(self); }));
        Step(5);
        EXPECT_EQ(steps, 2);
    }
}

TEST_F(RoutineTest, OneMayRestartItself) {
    handle = owner.Run(Count([&] {
        // The new routine counts at once, making 2, and the stopped one runs on to its wait,
        // making 3. After that only the new one is left and adds one per step.
        handle.Stop();
        handle = owner.Run(Count());
    }));
    Step();
    EXPECT_EQ(steps, 3);
    Step();
    EXPECT_EQ(steps, 4);
}

TEST_F(RoutineTest, EachWaitAndDelayKeepsToItsClock) {
    // Game time stands still, so just the frame wait and the two on the real clock can end. Sixty
    // steps make one second.
    Time::SetScale(0);
    owner.Run(After(Seconds(1)));
    owner.Run(After(RealSeconds(1)));
    owner.Run(After(EndOfFrame()));
    owner.CallAfter(1, [&] { steps += 10; });
    owner.CallAfter(
        1, [&] { steps += 100; }, Clock::Real);
    Step(59);
    EXPECT_EQ(steps, 1);
    Step();
    // The 60th step adds 1 for RealSeconds and 100 for the delayed call on the real clock.
    EXPECT_EQ(steps, 102);
    Time::SetScale(2);
    // Half a real second at double speed is one second of game time, which adds 1 and 10.
    Step(30);
    EXPECT_EQ(steps, 113);
}

TEST_F(RoutineTest, AwaitsInnerRoutinesAndEndsWithTheirError) {
    handle = owner.Run(Nest());
    EXPECT_EQ(steps, 1);
    Pass(1);
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(handle);
    EXPECT_THAT(TakeErrors(), ElementsAre("inner"));
}

TEST_F(RoutineTest, DelayedCallsFireOnAnInactiveObjectAndDieWithTheirComponent) {
    owner.CallAfter(0.1f, [&] { steps += 100; });
    // Cancels what is pending now, here the call that would add 100. Calls made afterwards are not
    // affected.
    owner.CancelDelayedCalls();
    owner.CallAfter(0.5f, [&] { ++steps; });
    owner.CallAfter(1.5f, [&] { steps += 10; });
    object.SetActive(false);
    Pass(1);
    // At this point 1 second has passed. The call due at 0.5 has fired on the inactive object, and
    // the one due at 1.5 goes with the component.
    owner.Remove();
    Pass(1);
    EXPECT_EQ(steps, 1);
}

}  // namespace
