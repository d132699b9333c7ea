/*
 * Checks object pools from creation to return: the three resize policies, effects that give
 * themselves back, use without a manager, and misuse. MakePools sets up a camera and the manager,
 * and Pooled builds templates whose objects carry a Diary. The Diary writes a plus when an object
 * is taken and a minus when it is returned, so its text proves the order and number of both.
 */
#include "framework/core/DisableAfterPlay.h"
#include "framework/core/GOPool.h"
#include "framework/core/PoolExtensionMethods.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "support/EngineTest.h"

namespace {

using namespace Tolvex;
using Policy = TheObjectPool::ResizePolicy;
using testing::ElementsAre;
using testing::HasSubstr;

struct Diary final : Component, TheObjectPool::IPoolObject {
    void PoolBeginPlay() override { entries += '+'; }
    void PoolEndPlay() override { entries += '-'; }
    std::string entries;
};

Template Pooled(std::string name) {
    return {std::move(name), [](SceneObject& root) {
                root.Add<PoolObject>();
                root.Add<Diary>();
            }};
}

class ObjectPool : public EngineTest {
protected:
    void MakePools(std::vector<TheObjectPool::Pool> pools) {
        SceneObject::Create("Camera").Add<Camera>();
        // The pools are assigned inside the template, so that they are in place before the manager
        // starts up.
        Template("Pools", [&](SceneObject& root) { root.Add<TheObjectPool>().Pools = pools; }).Instantiate();
    }
};

TEST_F(ObjectPool, ALimitedPoolUsesItsTemplatesInTurnAndQueuesAReturnOnce) {
    // Two objects for two templates: the first comes from A and the second from B. Under LIMIT a
    // third request gets null.
    MakePools({{"fx", {Pooled("A"), Pooled("B")}, 2, Policy::LIMIT}});
    SceneObject* first = TheObjectPool::Get("fx", {1, 2, 3}, {});
    EXPECT_EQ(first->Name() + TheObjectPool::Get("fx")->Name(), "AB");
    EXPECT_EQ(first->GetTransform().Position(), Vec3(1, 2, 3));
    EXPECT_EQ(TheObjectPool::Get("fx"), nullptr);

    first->SetParent(nullptr);
    ExtensionMethods::CustomDestroy(first);
    // The second call must have no effect. If it queued the object again, the last Get below would
    // hand it out twice instead of answering null, and the diary would hold a second minus.
    ExtensionMethods::CustomDestroy(first);
    Step();
    EXPECT_FALSE(first->Active());
    EXPECT_EQ(TheObjectPool::I().FindPool("fx")->Count(), 2);
    EXPECT_EQ(TheObjectPool::Get("fx"), first);
    EXPECT_EQ(TheObjectPool::Get("fx"), nullptr);
    EXPECT_EQ(first->Get<Diary>()->entries, "+-+");
}

TEST_F(ObjectPool, AnEmptyPoolReusesItsNewestObjectOrGrows) {
    MakePools({{"reuse", {Pooled("A")}, 2, Policy::REUSE}, {"grow", {Pooled("A")}, 1, Policy::GROW}});
    TheObjectPool::Get("reuse");
    Step();
    SceneObject* newest = TheObjectPool::Get("reuse");
    // With both objects out, REUSE takes back the one handed out last. It is ended and begun
    // again, hence "+-+".
    EXPECT_EQ(TheObjectPool::Get("reuse"), newest);
    EXPECT_EQ(newest->Get<Diary>()->entries, "+-+");

    TheObjectPool::Get("grow");
    SceneObject* grown = TheObjectPool::Get("grow");
    // Ids count from 0, so the object added by growth has id 1. After its return the pool hands it
    // out again instead of growing further.
    EXPECT_EQ(grown->Get<PoolObject>()->PoolID(), 1);
    PoolExtensionMethods::PoolDestroy(grown);
    EXPECT_EQ(TheObjectPool::Get("grow"), grown);
}

TEST_F(ObjectPool, EffectsPlayOnlyOnScreenAndReturnByThemselves) {
    const Template spark("spark", [](SceneObject& root) {
        root.Add<PoolObject>();
        auto& end = root.Add<DisableAfterPlay>();
        ParticleSettings settings;
        // One second at double speed lasts 0.5 seconds, and the delay adds 0.5, so the effect
        // returns after 1 second. The checks at 0.9 and 1.1 seconds lie on either side.
        settings.duration = 1;
        settings.simulationSpeed = 2;
        end.PS = root.Add<ParticleSystem>(settings);
        end.Delay = 0.5f;
        end.bDestroy = true;
    });
    MakePools({});
    TheObjectPool::I().RuntimeAdd(spark, 1, Policy::LIMIT);
    TheObjectPool::I().RuntimeAdd({"timed", [](SceneObject& root) { root.Add<PoolObject>().Lifetime = 1; }}, 1,
                                  Policy::LIMIT);
    // Time spent waiting in the pool must not count: 0.5 seconds here and 0.9 below exceed the
    // lifetime of 1, yet the timed object is still active then.
    Pass(0.5f);

    // Off screen nothing is taken from the pool. It holds a single object, so the next call could
    // not succeed otherwise.
    EXPECT_EQ(TheObjectPool::PlayVFX("spark", {100, 0, 10}), nullptr);
    const Ref<SceneObject> effect = TheObjectPool::PlayVFX("spark", {0, 0, 10});
    const Ref<SceneObject> timed = TheObjectPool::Get("timed");
    Pass(0.9f);
    EXPECT_TRUE(effect->Active() && timed->Active());
    Pass(0.2f);
    EXPECT_FALSE(effect->Active() || timed->Active());
    EXPECT_EQ(TheObjectPool::Get("spark"), effect.Get());
}

TEST_F(ObjectPool, WithoutAManagerNothingIsPooled) {
    EXPECT_EQ(TheObjectPool::Get("fx"), nullptr);
    const Ref<SceneObject> loose = Pooled("A").Instantiate();
    // Without a manager PoolDestroy just logs and leaves the object alone, while CustomDestroy
    // below really destroys it. The final call shows that a Ref that has become null is accepted.
    PoolExtensionMethods::PoolDestroy(loose);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("there is no TheObjectPool")));
    EXPECT_FALSE(TheObjectPool::Exist());

    ExtensionMethods::CustomDestroy(loose);
    Step();
    EXPECT_FALSE(loose);
    ExtensionMethods::CustomDestroy(loose);
}

TEST_F(ObjectPool, MisuseIsLoggedAndGivesNothing) {
    // "bare" has a template without a PoolObject and "empty" has no template at all. The first is
    // reported when the pool is made and again when it is asked for, the second simply answers
    // null.
    MakePools({{"bare", {{"Bare", [](SceneObject&) {}}}, 1}, {"empty", {}, 1, Policy::GROW}, {"fx", {Pooled("A")}, 1}});
    EXPECT_EQ(TheObjectPool::Get("bare"), nullptr);
    EXPECT_EQ(TheObjectPool::Get("empty"), nullptr);
    auto& stranger = Pooled("A").Instantiate().Require<PoolObject>();
    // The id 5 lies outside a pool of capacity 1, so the return is refused with an error.
    stranger.Init("fx", 5);
    TheObjectPool::PutBack(stranger);
    EXPECT_THAT(TakeErrors(),
                ElementsAre("[ERROR] Missing PoolObject component! bare",
                            "Pools [ERROR] Unable to Find Pool with TAG: bare", HasSubstr("PoolID: 5 Capacity: 1")));
}

}  // namespace
