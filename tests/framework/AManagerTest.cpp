/*
 * Checks the life of AManager singletons in a running engine: creation on demand, a duplicate,
 * explicit destruction and scene changes. Keeper counts its set-ups and notes whether it was
 * registered meanwhile, Lasting asks to survive scene loads, and LastCaller requests a Keeper from
 * inside a teardown.
 */
#include "framework/core/AManager.h"

#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;

struct Keeper final : Tolvex::AManager<Keeper> {
    void Init() override {
        ++inits;
        registeredDuringInit = Exist();
    }
    int inits = 0;
    bool registeredDuringInit = false;
};

struct Lasting final : Tolvex::AManager<Lasting> {
    bool DontDOnLoad() const override { return true; }
};

struct LastCaller final : Component {
    void OnDestroy() override { EXPECT_EQ(Keeper::I().inits, 1); }
};

using AManagerTest = EngineTest;

TEST_F(AManagerTest, IsMadeOnDemandAndSetUpOnceBeforeItIsRegistered) {
    EXPECT_FALSE(Keeper::Exist());
    EXPECT_EQ(SceneObject::Find("Keeper"), nullptr);

    Keeper& keeper = Keeper::I();
    EXPECT_EQ(&Keeper::I(), &keeper);
    EXPECT_EQ(SceneObject::Find("Keeper"), &keeper.GetObject());
    EXPECT_EQ(keeper.inits, 1);
    EXPECT_FALSE(keeper.registeredDuringInit);
}

TEST_F(AManagerTest, ASecondCopyDestroysItself) {
    Keeper& first = Keeper::I();
    const Ref<Keeper> second = SceneObject::Create("Twin").Add<Keeper>();
    // The duplicate is never set up, and it lives until the next step, when the Ref turns null.
    EXPECT_EQ(second->inits, 0);
    Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(&Keeper::I(), &first);
    EXPECT_THAT(TakeErrors(), ElementsAre("Two singletons at a time!"));
}

TEST_F(AManagerTest, DestroyForgetsAtOnceAndRemovesWhenAsked) {
    for (const bool immediate : {true, false}) {
        const Ref<Keeper> keeper = Keeper::I();
        Keeper::Destroy(immediate);
        EXPECT_FALSE(Keeper::Exist());
        // Both variants forget the instance at once, but without the immediate flag the object
        // itself remains until the next step.
        EXPECT_EQ(!keeper, immediate);
        Step();
        EXPECT_FALSE(keeper);
    }
}

TEST_F(AManagerTest, OnlyKeptManagersOutliveTheirSceneEvenWhenMadeDuringItsTeardown) {
    engine->AddScene([] {});
    Lasting::I();
    // Its OnDestroy creates a Keeper while the scene is being torn down. That late Keeper must not
    // leak into the new scene, whereas Lasting carries over.
    SceneObject::Create("Caller").Add<LastCaller>();
    engine->LoadScene(0);
    Step();
    EXPECT_TRUE(Lasting::Exist());
    EXPECT_FALSE(Keeper::Exist());

    // While the app ends and the kept ones go too, one can still be asked for, and is set up.
    SceneObject::Create("Caller").Add<LastCaller>();
    Restart();
}

TEST_F(AManagerTest, OneAskedForByASceneBuilderIsStillSetUp) {
    engine->AddScene([] { Keeper::I(); });
    engine->LoadScene(0);
    Step();
    // I() returns the Keeper that the builder made; a count of 0 would mean that its set-up was
    // skipped during the build.
    EXPECT_EQ(Keeper::I().inits, 1);
}

}  // namespace
