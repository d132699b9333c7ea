/*
 * Follows bunches of icons as they fly to a counter, both from a shared pool and loaded by
 * address. The fixture builds a canvas, a counter and a pool limited to 20 icons, and each test
 * starts a bunch and watches its children as time passes. An icon leaves the bunch when it lands,
 * and the bunch destroys itself when it is done, which its Ref then reports as false.
 */
#include "framework/core/TheObjectPool.h"
#include "framework/ui/UIResVFXBunch.h"
#include "framework/ui/UIResVFXTemplates.h"
#include "platform/assets/Addressables.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "support/EngineTest.h"

namespace Tolvex {
namespace {

class UIResVFXTest : public EngineTest {
protected:
    UIResVFXTest() {
        SceneObject::Create("Camera").Add<Camera>();
        Canvas::AddScreen(canvas);
        counter = RectTransform::Create(canvas, "Counter").Place(Anchor::kTopLeft, {40, -40}, {40, 40}).GetTransform();
        TheObjectPool::I().RuntimeAdd(UIResVFXTemplates::PooledIcon(), 20, TheObjectPool::ResizePolicy::LIMIT);
        Addressables::Register("Icon", UIResVFXTemplates::AsyncIcon());
    }

    Ref<SceneObject> StartPooled(const std::optional<Item>& item) {
        SceneObject& bunch = UIResVFXTemplates::PooledBunch().Instantiate(&canvas);
        bunch.Require<UIResVFXBunch>().Init(item, *counter, {0, -100, 0}, 1);
        return bunch;
    }

    /// The routine belongs to the canvas, and so outlives the bunch.
    Ref<SceneObject> StartAsync(int amount) {
        SceneObject& bunch = UIResVFXTemplates::AsyncBunch("Icon").Instantiate(&canvas);
        making = canvas.GetTransform().Run(bunch.Require<UIResVFXBunchAsync>().Init(
            Item{.Amount = amount}, "BeeIcons/Bee_1.png", counter, {200, 300, 0}, 2));
        return bunch;
    }

    static std::string PictureOf(SceneObject& icon) { return icon.Require<Image>().GetSprite()->Address(); }

    // Its initialiser runs before the constructor's body, which already puts the counter on this
    // canvas.
    SceneObject& canvas = SceneObject::Create("Canvas");
    Ref<Transform> counter;
    RoutineHandle making;
};

TEST_F(UIResVFXTest, TheItemGivesTheIconsAndAllReturnToThePool) {
    // An amount of 30 is held to 12 icons, a missing item gives 10, and an unknown picture falls
    // back to SOFT.
    const std::tuple<std::optional<Item>, int, std::string> cases[] = {
        {Item{"BeeIcons", "Bee_1", 30}, 12, "BeeIcons/Bee_1"},
        {Item{"BeeIcons", "Bee_2", 8}, 8, "BeeIcons/Bee_2"},
        {Item{"Resource", "Unknown", 1}, 1, "Resource/SOFT"},
        {std::nullopt, 10, "Resource/SOFT"}};
    for (const auto& [item, count, picture] : cases) {
        const Ref<SceneObject> bunch = StartPooled(item);
        Step();
        ASSERT_EQ(bunch->ChildCount(), count);
        EXPECT_EQ(PictureOf(bunch->Child(count - 1)), picture);
        // The four cases need 12 + 8 + 1 + 10 = 31 icons from a pool of 20, so they pass only if
        // landed icons go back.
        Pass(2);
        EXPECT_FALSE(bunch);
    }
    EXPECT_EQ(StartPooled(Item{.Amount = 0})->ChildCount(), 0);
}

TEST_F(UIResVFXTest, IconsSetOffInTurnAndEachLandingPunchesTheCounter) {
    const Ref<SceneObject> bunch = StartPooled(Item{.Amount = 12});
    // Indexes shift when icons leave the bunch, so both are looked up before any has landed.
    SceneObject &first = bunch->Child(0), &last = bunch->Child(11);
    Pass(0.8f);
    EXPECT_TRUE(first.Active());
    // Waiting icons are already children of the bunch but stay inactive until their turn.
    EXPECT_FALSE(last.Active());
    Step(8);
    EXPECT_LT(glm::distance(first.GetTransform().Position(), counter->Position()), 30);
    Step(3);
    // The first icon has landed, which takes it out of the bunch and swells the counter.
    EXPECT_EQ(bunch->ChildCount(), 11);
    EXPECT_GT(counter->LocalScale().x, 1);
    Pass(0.8f);
    EXPECT_EQ(bunch->ChildCount(), 1);
    Pass(0.3f);
    EXPECT_FALSE(bunch);
    EXPECT_EQ(counter->LocalScale(), Vec3(1));
}

TEST_F(UIResVFXTest, ABunchEndsAlsoWhenThePoolRunsOutAndTheCounterGoes) {
    StartPooled(Item{.Amount = 12});
    const Ref<SceneObject> bunch = StartPooled(Item{.Amount = 12});
    // The first bunch holds 12 of the 20 icons, so only 8 are left for this one.
    EXPECT_EQ(bunch->ChildCount(), 8);
    Pass(0.5f);
    // The target vanishes in mid-flight, and the bunch must still come to its end.
    counter->GetObject().Destroy();
    Pass(2);
    EXPECT_FALSE(bunch);
}

TEST_F(UIResVFXTest, IconsByAddressComeOneAfterAnotherUntilTheBunchIsDestroyed) {
    Ref<SceneObject> bunch = StartAsync(3);
    Step();
    ASSERT_EQ(bunch->ChildCount(), 1);
    EXPECT_FALSE(bunch->Child(0).Active());
    // A loaded icon waits, inactive, at the given start position.
    EXPECT_EQ(bunch->Child(0).GetTransform().Position(), Vec3(200, 300, 0));
    Step(6);
    EXPECT_FALSE(making);
    EXPECT_EQ(PictureOf(bunch->Child(2)), "BeeIcons/Bee_1");
    Pass(1.3f);
    EXPECT_FALSE(bunch);

    bunch = StartAsync(12);
    Step(2);
    // The routine runs on the canvas and is not stopped along with the bunch, so it has to notice
    // the loss itself.
    bunch->Destroy();
    Step(2);
    EXPECT_FALSE(making);
    // Only the counter is left: no icon that was still loading ended up on the canvas.
    EXPECT_EQ(canvas.ChildCount(), 1);
}

}  // namespace
}  // namespace Tolvex
