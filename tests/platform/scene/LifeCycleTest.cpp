/*
 * Checks when the engine calls components and how it copes with objects, scenes and events that
 * change during those calls. Most tests spawn probes, which write their life-cycle calls into the
 * shared journal, then step the engine and compare the text. The table of callbacks lets two tests
 * repeat one scenario for delayed calls, routines, tweens and destruction. The remaining tests
 * look at time, transforms and listeners directly.
 */
#include "platform/scene/Probe.h"
#include "platform/scene/Template.h"
#include "platform/tween/Tween.h"
#include "support/EngineTest.h"

using testing::ElementsAre;

namespace {

class LifeCycleTest : public EngineTest {
protected:
    // The probes hold a reference to the journal and write to it when destroyed. Members go before
    // the base class, so without this the engine would end its objects after the journal is gone.
    ~LifeCycleTest() override { engine.reset(); }

    Probe& Spawn(const char* name) { return SceneObject::Create(name).Add<Probe>(journal); }
    // Empties the journal as it reads, so each comparison covers just the calls since the last
    // one.
    std::string Take() { return std::exchange(journal, ""); }

    std::string journal;
};

using Action = std::function<void()>;

// The action is taken by value because the routine goes on after the caller has returned, when a
// reference might no longer hold.
Routine NextFrameThen(Action action) {
    co_await NextFrame();
    action();
}

/// The ways in which the engine calls back. Each has `action` called once, within the next few frames.
const std::pair<const char*, void (*)(Probe&, const Action&)> kCallbacks[] = {
    {"delayed call", [](Probe& probe, const Action& action) { probe.CallAfter(0, action); }},
    {"routine", [](Probe& probe, const Action& action) { probe.Run(NextFrameThen(action)); }},
    {"tween",
     [](Probe& probe, const Action& action) {
         Tweens::Scale(probe.GetTransform(), Vec3(2), 0.01f).OnComplete(probe, action);
     }},
    {"destruction",
     [](Probe& probe, const Action& action) {
         // Set before the call to Destroy, so that the action is there when the probe is told.
         probe.onDestroy = action;
         probe.GetObject().Destroy();
     }},
};

TEST_F(LifeCycleTest, CallsComeInOrderAndOnlyWhileActive) {
    Probe& probe = Spawn("a");
    // Creation and enabling happen within Add, while the start waits for the next frame and does
    // not come again after reactivation.
    EXPECT_EQ(Take(), "a.create a.enable ");
    Step();
    EXPECT_EQ(Take(), "a.start a.update a.late ");

    probe.GetObject().SetActive(false);
    probe.GetObject().SetActive(true);
    Step();
    EXPECT_EQ(Take(), "a.disable a.enable a.update a.late ");

    // The probe is already disabled when it is destroyed, so there is one disable and no update in
    // that step.
    probe.SetEnabled(false);
    probe.GetObject().Destroy();
    Step();
    EXPECT_EQ(Take(), "a.disable a.destroy ");
}

TEST_F(LifeCycleTest, ATemplateIsWiredAndPlacedBeforeItComesToLife) {
    SceneObject& holder = SceneObject::Create("holder");
    holder.GetTransform().SetPosition({5, 0, 0});
    const Template recipe("made", [&](SceneObject& root) {
        // Setting onCreate after Add is early enough because creation is held back until the
        // recipe is finished and the root is placed.
        root.Add<Probe>(journal).onCreate = [&] {
            EXPECT_EQ(root.Parent(), &holder);
            // The position given to Instantiate is in world space: 1 less the holder's 5 gives -4.
            EXPECT_EQ(root.GetTransform().LocalPosition(), Vec3(-4, 2, 3));
            EXPECT_EQ(root.ChildCount(), 1);
        };
        SceneObject& hidden = root.AddChild("hidden");
        hidden.Add<Probe>(journal);
        // Inactive from the start, so it is neither created nor enabled and leaves nothing in the
        // journal.
        hidden.SetActive(false);
    });
    recipe.Instantiate({1, 2, 3}, {}, &holder);
    EXPECT_EQ(Take(), "made.create made.enable ");
}

TEST_F(LifeCycleTest, ASceneIsCreatedInTheOrderOfMakingAndSparesKeptObjects) {
    engine->AddScene([&] {
        SceneObject& first = Spawn("first").GetObject();
        Spawn("second");
        // A child of the first but made last, so it tells order of making from order in the tree.
        first.AddChild("third").Add<Probe>(journal);
        EXPECT_EQ(journal.find("create"), std::string::npos);
    });
    Ref<Probe> kept = Spawn("kept");
    kept->GetObject().KeepAcrossScenes();
    // Keeps its updates out of the journal compared below.
    kept->SetEnabled(false);
    Ref<Probe> old = Spawn("old");
    // The load waits for the end of the frame, which is why old.late still comes before
    // old.disable.
    old->onUpdate = [&] { engine->LoadScene(0); };
    // An object made while the old scene is torn down must not slip into the new one.
    old->onDestroy = [] { SceneObject::Create("straggler"); };
    Take();

    Step();
    EXPECT_EQ(Take(),
              "old.start old.update old.late old.disable old.destroy "
              "first.create first.enable second.create second.enable third.create third.enable ");
    EXPECT_TRUE(kept);
    EXPECT_FALSE(old);
    EXPECT_EQ(SceneObject::Find("straggler"), nullptr);
}

TEST_F(LifeCycleTest, DestructionDuringAnUpdateLeavesStaleHandlesAbsent) {
    Ref<Probe> killer = Spawn("killer"), victim = Spawn("victim");
    killer->onUpdate = [&] {
        victim->GetObject().DestroyNow();
        killer->GetObject().DestroyNow();
        // A handle that went by slot alone would now lead to the heir instead of being absent.
        Spawn("heir");  // Takes over their slots.
    };
    Step();
    EXPECT_EQ(journal.find("victim.update"), std::string::npos);
    EXPECT_FALSE(killer);
    EXPECT_THROW(victim->Enabled(), AbsentRefError);
}

TEST_F(LifeCycleTest, WhatACallThrowsIsLoggedAndTheFrameGoesOn) {
    Spawn("a").onUpdate = [] { throw std::runtime_error("boom"); };
    Spawn("b");
    Step();
    EXPECT_THAT(journal, testing::HasSubstr("a.update b.update a.late b.late"));
    EXPECT_THAT(TakeErrors(), ElementsAre("boom"));
}

TEST_F(LifeCycleTest, ACallbackThatThrowsDoesNotCostTheNextOneItsTurn) {
    for (const auto& [name, arrange] : kCallbacks) {
        SCOPED_TRACE(name);
        int calls = 0;
        // The thrower is arranged first, so its error comes before the second probe's turn.
        arrange(Spawn("a"), [] { throw std::runtime_error("boom"); });
        arrange(Spawn("b"), [&] { ++calls; });
        Step(3);
        EXPECT_EQ(calls, 1);
        EXPECT_THAT(TakeErrors(), ElementsAre("boom"));
    }
}

TEST_F(LifeCycleTest, ASceneAskedForInACallbackLoadsOnceAndEndsWhatWasPending) {
    int loads = 0;
    engine->AddScene([&] { ++loads; });
    for (const auto& [name, arrange] : kCallbacks) {
        SCOPED_TRACE(name);
        loads = 0;
        Ref<Probe> bystander = Spawn("bystander");
        // Due after 0.2 seconds, well within the half second that passes, so it would fire if its
        // scene's end did not cancel it.
        bystander->CallAfter(0.2f, [] { ADD_FAILURE() << "it outlived its scene"; });
        arrange(Spawn("asker"), [&] {
            engine->LoadScene(0);
            engine->LoadScene(0);
            EXPECT_TRUE(bystander) << "the old scene stands until the frame's end";
        });
        Pass(0.5f);
        EXPECT_EQ(loads, 1);
        EXPECT_FALSE(bystander);
    }
}

TEST_F(LifeCycleTest, BehindAnOverlayTheGameStandsStill) {
    Spawn("game");
    SceneObject& card = Spawn("card").GetObject();
    Step();
    const double before = Time::Now();
    engine->HoldGameBehind(card);
    Take();
    // The destruction takes effect at the end of the step, so the card still gets that frame and
    // the game resumes in the next.
    card.Destroy();
    Step();
    EXPECT_EQ(Time::Now(), before);
    Step();
    EXPECT_EQ(Take(), "card.update card.late card.disable card.destroy game.update game.late ");
}

TEST_F(LifeCycleTest, AStallIsNeverALeap) {
    Time::SetScale(2);
    engine->Step(30);
    // The frame is cut to its longest length first and scaled afterwards, hence twice the limit.
    EXPECT_FLOAT_EQ(Time::Delta(), 2 * Engine::kLongestFrame);
}

TEST_F(LifeCycleTest, ReparentingCanKeepTheWorldPlacement) {
    Transform& parent = SceneObject::Create("parent").GetTransform();
    parent.SetPosition({1, 0, 0});
    parent.SetRotation(Euler({0, 90, 0}));
    parent.SetLocalScale(2);
    SceneObject& child = SceneObject::Create("child");
    child.GetTransform().SetPosition({5, 0, 0});

    child.SetParent(&parent.GetObject(), Keep::WorldPlacement);
    // The child is 4 along x from the parent. Halved by the scale that is 2, and the parent's
    // forward now points along x, so it becomes z = 2.
    EXPECT_LT(glm::distance(child.GetTransform().LocalPosition(), Vec3(0, 0, 2)), 1e-5f);
    EXPECT_LT(glm::distance(child.GetTransform().Forward(), kForward), 1e-5f);
    parent.SetPosition({1, 3, 0});
    EXPECT_LT(glm::distance(child.GetTransform().Position(), Vec3(5, 3, 0)), 1e-5f);
}

TEST_F(LifeCycleTest, ListenersMayChangeTheEventDuringARaise) {
    auto event = std::make_unique<Event<int>>();
    Probe& doomed = Spawn("doomed");
    std::vector<int> heard;
    // Declared ahead because the first listener refers to it. It is filled in below, before the
    // raise.
    Subscription dropped{};
    event->Subscribe([&](int value) {
        heard.push_back(value);
        event->Unsubscribe(dropped);
        event->Subscribe([&](int) { heard.push_back(-1); });
        doomed.GetObject().DestroyNow();
        // The event itself goes away in the middle of its raise. The listeners that are left must
        // still be heard.
        event.reset();
    });
    dropped = event->Subscribe([&](int) { heard.push_back(-2); });
    event->Subscribe(doomed, [&](int) { heard.push_back(-3); });
    event->Subscribe([&](int value) { heard.push_back(value + 1); });

    event->Raise(7);
    // The removed listener, the one whose owner died and the one added during the raise stay
    // silent, so 7 is followed by 7 + 1.
    EXPECT_THAT(heard, ElementsAre(7, 8));
}

}  // namespace
