/*
 * Drives tweens through simulated time and compares the target's transform at chosen moments. The
 * fixture supplies one target and a counter for completion callbacks, and Step and Pass move the
 * clock between checks. The curve test needs no engine and evaluates its keys directly.
 */
#include "platform/tween/Tween.h"

#include "support/EngineTest.h"

namespace {

class TweenTest : public EngineTest {
protected:
    Transform& target = SceneObject::Create("target").GetTransform();
    int completions = 0;
};

TEST_F(TweenTest, TakesItsStartValueAfterItsDelayAndLandsExactly) {
    const Vec3 end{0.1f, 0.7f, -3.3f};
    Tweens::Move(target, end, 0.37f)
        .SetEase(Ease::OutBounce)
        .SetDelay(0.5f)
        .OnStart(target,
                 [&] {
                     // Runs when the delay ends. At 0.55 s the bounce has covered about 14 percent
                     // of the way from 100, so x is near 86. A start value taken at creation would
                     // keep it below 1.
                     target.SetPosition({100, 0, 0});
                 })
        .OnComplete(target, [&] { ++completions; });
    Pass(0.4f);
    EXPECT_EQ(target.Position(), Vec3(0));
    Pass(0.15f);
    EXPECT_GT(target.Position().x, 50);
    Pass(1);
    EXPECT_EQ(target.Position(), end);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ASequenceRunsOnTheClockOfItsHead) {
    Time::SetScale(0);
    Tweens::Move(target, {1, 0, 0}, 0.1f);
    // The first half second goes from 1 to 3. At 0.75 s the second tween is halfway from 3 to 2,
    // hence 2.5, although scaled time stands still.
    Tweens::Scale(target, Vec3(3), 0.5f).OnRealTime().Then(Tweens::Scale(target, Vec3(2), 0.5f).SetEase(Ease::Linear));
    Pass(0.75f);
    EXPECT_NEAR(target.LocalScale().x, 2.5f, 1e-3f);
    EXPECT_EQ(target.Position(), Vec3(0));
}

TEST_F(TweenTest, DiesWithItsTargetOrWhenKilledAndNeverCompletesThen) {
    SceneObject& doomed = SceneObject::Create("doomed");
    // The callback belongs to the surviving target, so a completion after the death of doomed
    // would still be counted.
    const Tween orphan = Tweens::Scale(doomed.GetTransform(), Vec3(2), 0.2f).OnComplete(target, [&] { ++completions; });
    Tweens::Scale(target, Vec3(2), 0.2f).OnComplete(target, [&] { ++completions; });
    Step(3);
    doomed.Destroy();
    Tweens::Kill(target);
    Pass(1);
    EXPECT_FALSE(orphan);
    EXPECT_EQ(completions, 0);
    EXPECT_LT(target.LocalScale().x, 2);
}

TEST_F(TweenTest, APathPassesThroughItsPointsAndAPunchComesBack) {
    Tweens::Path(target, {{0, 0, 0}, {1, 2, 0}, {2, 0, 0}}, 1).SetEase(Ease::Linear);
    Tweens::PunchScale(target, {0.2f, 0.2f, 0}, 1, 3, 1);
    Step(10);
    EXPECT_NEAR(target.LocalScale().x, 1.2f, 1e-3f);
    Step(20);
    EXPECT_LT(glm::distance(target.Position(), Vec3(1, 2, 0)), 1e-3f);
    EXPECT_LT(target.LocalScale().x, 1);
    Pass(1);
    EXPECT_EQ(target.Position(), Vec3(2, 0, 0));
    EXPECT_EQ(target.LocalScale(), Vec3(1));
}

TEST(CurveTest, PassesThroughItsKeysWithoutOvershooting) {
    const Curve pop{{0, 0}, {0.3f, 1.2f}, {0.5f, 1}, {1, 1}};
    EXPECT_FLOAT_EQ(pop.Evaluate(0.3f), 1.2f);
    EXPECT_FLOAT_EQ(pop.Evaluate(0.8f), 1);
    // Runs half a unit past the keys on both sides, where the value must stay in range as well.
    for (float t = -0.5f; t < 1.5f; t += 0.01f)
        EXPECT_THAT(pop.Evaluate(t), testing::AllOf(testing::Ge(0), testing::Le(1.2001f)));
}

}  // namespace
