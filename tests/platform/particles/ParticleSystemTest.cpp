/*
 * Plays particle systems for a set time and checks how many particles are drawn, where they are
 * and whether the system still counts as playing. Particles are read back through a scene view:
 * the system draws into it, and the centre of each resulting quad stands for a particle. Every
 * system hangs below one root object, which tests move or hide.
 */
#include "platform/particles/ParticleSystem.h"

#include "platform/render/Camera.h"
#include "platform/render/SceneView.h"
#include "support/EngineTest.h"

namespace {

class ParticleSystemTest : public EngineTest {
protected:
    // The members declared further down are initialised before this body runs, so the camera
    // exists by now.
    ParticleSystemTest() { camera.GetTransform().SetPosition({0, 0, -50}); }

    /// The middle of every particle that the system draws.
    std::vector<Vec3> Drawn(const ParticleSystem& system) const {
        SceneView view;
        view.Begin(camera, 1);
        system.Draw(view);
        view.Finish();
        std::vector<Vec3> centers;
        for (const Quad* quad : view.Quads()) {
            // Corners 0 and 2 lie opposite each other, so their mean is the centre of the quad.
            centers.push_back((quad->corners[0].position + quad->corners[2].position) / 2.0f);
        }
        return centers;
    }

    ParticleSystem& Make(ParticleSettings settings) { return root.AddChild("Effect").Add<ParticleSystem>(settings); }

    Camera& camera = SceneObject::Create("Camera").Add<Camera>();
    SceneObject& root = SceneObject::Create("Root");
};

TEST_F(ParticleSystemTest, EmitsItsBurstAndRateForItsDurationAtItsSimulationSpeed) {
    // At double speed the emission lasts half a second and a particle lives for one. The rate adds
    // 10.5, so 10 whole particles join the burst of 5 to make 15. By 1.6 seconds the last of them
    // has died.
    auto& effect = Make({.duration = 1, .simulationSpeed = 2, .burst = 5, .rate = 10.5f, .lifetime = 2});
    Pass(0.2f);
    EXPECT_FALSE(effect.IsPlaying());

    effect.Play();
    Step();
    EXPECT_EQ(Drawn(effect).size(), 5u);
    Pass(0.8f);
    EXPECT_EQ(Drawn(effect).size(), 15u);
    Pass(0.8f);
    EXPECT_FALSE(effect.IsPlaying());
}

TEST_F(ParticleSystemTest, ALoopRunsWithItsChildrenUntilStoppedOrHidden) {
    const ParticleSettings loop{.duration = 0.2f, .looping = true, .burst = 2, .lifetime = 0.5f};
    auto& parent = root.Add<ParticleSystem>(loop);
    auto& child = Make(loop);
    parent.Play();
    Pass(3);
    parent.Stop(/*withChildren=*/false);
    EXPECT_TRUE(parent.IsPlaying()) << "its particles live on";
    // Longer than the lifetime of 0.5, so the particles left after the stop are gone.
    Pass(1);
    EXPECT_FALSE(parent.IsPlaying());
    EXPECT_TRUE(child.IsPlaying());

    root.SetActive(false);
    // Playing while hidden must have no effect, not even once the root is shown again.
    parent.Play();
    root.SetActive(true);
    EXPECT_FALSE(parent.IsPlaying() || child.IsPlaying());
}

TEST_F(ParticleSystemTest, KeepsToItsSpaceAndItsClock) {
    auto& trail = Make({.playOnEnable = true, .burst = 1, .speed = 0});
    auto& halo = Make({.playOnEnable = true, .realTime = true, .space = Space::Local, .burst = 1, .speed = 0});
    Step();
    // Moves the root after the particles are born: those in world space stay at 0, those in local
    // space go along to 3.
    root.GetTransform().SetPosition({3, 0, 0});
    EXPECT_NEAR(Drawn(trail).at(0).x, 0, 1e-4f);
    EXPECT_NEAR(Drawn(halo).at(0).x, 3, 1e-4f);

    // Stops the game's clock, so the trail's particle does not age, while the halo runs on real
    // time and ends.
    Time::SetScale(0);
    Pass(2);
    EXPECT_TRUE(trail.IsPlaying());
    EXPECT_FALSE(halo.IsPlaying());
}

}  // namespace
