/*
 * Runs an animator with one moving part through three states and checks where the part ends up.
 * Bools, floats and triggers steer it.
 */
#include "platform/animation/Animator.h"

#include "support/EngineTest.h"

namespace {

using AnimatorTest = EngineTest;

TEST_F(AnimatorTest, FollowsBoolsFloatsAndTriggersAndRestsWhenDisabled) {
    SceneObject& model = SceneObject::Create("model");
    Transform& part = model.AddChild("part").GetTransform();
    part.SetLocalPosition({0, 1, 0});
    auto& animator = model.Add<Animator>();
    animator.AddPart(part);
    animator.AddState({"Rest"});
    animator.AddState({"Rise", [](float seconds, Animator::Pose pose) { pose[0].offset.y = seconds; }, "speed"});
    animator.AddState({"Hop"});
    // Without a "from" it applies in whatever state the animator is, here in Rise.
    animator.AddTransition({.to = "Hop", .parameter = "hop"});
    animator.AddTransition({.from = "Hop", .to = "Rest", .after = 0.5f});
    animator.AddTransition({.from = "Rest", .to = "Rise", .parameter = "rising"});

    animator.SetBool("rising", true);
    animator.SetFloat("speed", 2);
    Pass(1);
    // Speed 2 makes one second count as two, and the offset is added to the part's own height of
    // 1.
    EXPECT_NEAR(part.LocalPosition().y, 3, 1e-3f);

    animator.SetTrigger("hop");
    Step();
    EXPECT_EQ(animator.CurrentState(), "Hop");
    EXPECT_GT(part.LocalPosition().y, 2.5f) << "the change is blended";
    Pass(1);
    // Hop ends after half a second in Rest, and "rising" is still true, so Rise follows at once.
    EXPECT_EQ(animator.CurrentState(), "Rise");

    animator.SetEnabled(false);
    EXPECT_EQ(part.LocalPosition(), Vec3(0, 1, 0));
}

}  // namespace
