/*
 * Checks how configs, texts, sprites and object templates are loaded by name, and what happens
 * when one is absent or broken. Loads through Addressables end on a later frame, so the tests step
 * the engine between asking and looking. The fixture's template counts the objects made, which
 * shows when a load was dropped.
 */
#include "platform/assets/Addressables.h"
#include "platform/assets/Config.h"
#include "platform/assets/TextResources.h"
#include "platform/render/Sprite.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Tuning {
    int speed = 1;
    int size = 1;
};
BOOST_DESCRIBE_STRUCT(Tuning, (), (speed, size))

using AssetsTest = EngineTest;

TEST_F(AssetsTest, AConfigIsWholeOrFreshAndItsFaultsAreLoggedByName) {
    WriteAsset("config/good.json", R"({"speed": 2})");
    WriteAsset("config/bad.json", R"({"speed": 2, "size": "big"})");
    EXPECT_EQ(LoadConfig<Tuning>("config/good.json").speed, 2);
    // The speed of 2 is readable, but one bad member throws away the whole file and leaves the
    // defaults. A member that is merely absent, as in good.json, keeps its default without an
    // error.
    EXPECT_EQ(LoadConfig<Tuning>("config/bad.json").speed, 1);
    EXPECT_EQ(LoadConfig<Tuning>("config/none.json").speed, 1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("config/bad.json: size"), HasSubstr("config/none.json")));
}

TEST_F(AssetsTest, TextResourcesGoByTheirBareName) {
    EXPECT_THAT(TextResources::Load("Locale_en"), testing::Optional(HasSubstr("LanguageCode")));
    EXPECT_FALSE(TextResources::Load("Locale_xx"));
}

class AddressablesTest : public EngineTest {
protected:
    AddressablesTest() {
        Addressables::Register("Units/Bee", Template("Bee", [this](SceneObject&) { ++made; }));
    }

    int made = 0;
    SceneObject& caller = SceneObject::Create("Caller");
    std::vector<SceneObject*> arrived;
    // Bound to the caller, so it is not to be called once that object is gone.
    Callback<SceneObject*> collect{caller, [this](SceneObject* instance) { arrived.push_back(instance); }};
};

TEST_F(AddressablesTest, LoadsEndInOrderOnTheNextFrameAndOnlyTheirObjectsAreReleased) {
    Addressables::Instantiate("Units/Bee", &caller, collect);
    Addressables::Instantiate("Units/Wasp", nullptr, collect);
    const auto sprite = Addressables::LoadSprite("BeeIcons/Bee_0.png");
    EXPECT_EQ(made, 0);
    EXPECT_FALSE(sprite.Done());
    Step();
    // A failed load still calls back, with null and in its turn.
    ASSERT_THAT(arrived, ElementsAre(&caller.Child(0), nullptr));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Units/Wasp")));
    EXPECT_EQ(sprite.Result(), Sprite::Load("BeeIcons/Bee_0"));

    // The caller was not made by Addressables, so it is refused and stays alive.
    EXPECT_FALSE(Addressables::ReleaseInstance(caller));
    EXPECT_TRUE(Addressables::ReleaseInstance(*arrived[0]));
    Step();
    EXPECT_EQ(caller.ChildCount(), 0);
}

// The pointer is written only after the wait, so what it points to has to outlive the routine.
Routine AwaitBee(Ref<SceneObject>* bee) {
    const auto load = Addressables::Instantiate("Units/Bee");
    co_await load.Finished();
    *bee = load.Result();
}

TEST_F(AddressablesTest, ARoutineWaitsForItsLoadAndNothingIsMadeForThoseWhoAreGone) {
    Ref<SceneObject> bee;
    caller.Add<Component>().Run(AwaitBee(&bee));
    Step(2);
    EXPECT_EQ(bee->Name(), "Bee");

    const auto orphan = Addressables::Instantiate("Units/Bee", &caller);
    Addressables::Instantiate("Units/Bee", nullptr, collect);
    (void)Addressables::Instantiate("Units/Bee");
    // Each of the three loads loses its taker: the first its parent, the second the owner of its
    // callback, the third its handle, which was never kept. The count therefore stays at the one
    // bee made above.
    caller.DestroyNow();
    Step(2);
    EXPECT_FALSE(orphan.Result());
    EXPECT_EQ(made, 1);
}

}  // namespace
