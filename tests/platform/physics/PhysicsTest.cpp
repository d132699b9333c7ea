/*
 * Checks sphere overlaps, ray casts and trigger entries against colliders placed in a live scene.
 * Place builds a collider at a position, and Overlap turns the result of a sphere query into a
 * vector that can be compared. New colliders are queried straight away, while a moved one gets a
 * Step before the test looks at it again. Trigger entries are gathered by name in a Doorbell on
 * the object concerned.
 */
#include "platform/physics/Physics.h"

#include "platform/core/Random.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Doorbell final : public Component {
public:
    std::vector<std::string> visitors;

private:
    void OnTriggerEnter(Collider& other) override { visitors.push_back(other.GetObject().Name()); }
};

class PhysicsTest : public EngineTest {
protected:
    // The position is set before the collider is added, so the collider comes into being where it
    // is meant to stand.
    static Collider& Place(std::string name, Vec3 position, ColliderShape shape, Layer layer = Layer::Scenery) {
        SceneObject& object = SceneObject::Create(std::move(name));
        object.GetTransform().SetPosition(position);
        return object.Add<Collider>(shape, layer);
    }

    static std::vector<Collider*> Overlap(Vec3 center, float radius, Layer layer = Layer::Scenery) {
        // 256 places are more than the 200 spheres of the largest test, so no result is cut short
        // here.
        std::array<Collider*, 256> buffer;
        const auto found = Physics::OverlapSphere(center, radius, buffer, layer);
        return {found.begin(), found.end()};
    }
};

TEST_F(PhysicsTest, OverlapsMatchAPlainSearchInOrderOfEnabling) {
    RandomSource random(7);
    const auto somewhere = [&] { return Vec3(random.Range(-90.0f, 90.0f), 0, random.Range(-9.0f, 9.0f)); };
    std::vector<std::pair<Collider*, float>> spheres;
    for (int i = 0; i < 200; ++i) {
        // One sphere is far larger than the rest, so a search that assumes small colliders would
        // miss it from distant centers.
        const float radius = i == 50 ? 80 : random.Range(0.2f, 3.0f);
        spheres.emplace_back(&Place("Ball", somewhere(), ColliderShape::Sphere(radius)), radius);
    }
    for (int i = 0; i < 300; ++i) {
        const Vec3 center = somewhere();
        const float reach = random.Range(0.0f, 4.0f);
        std::vector<Collider*> expected;
        for (auto [sphere, radius] : spheres) {
            // Spheres that just touch count as overlapping. Since the spheres are tried in order
            // of creation, the comparison below checks order as well as content.
            if (glm::distance(sphere->GetTransform().Position(), center) <= radius + reach) expected.push_back(sphere);
        }
        ASSERT_EQ(Overlap(center, reach), expected);
    }
    std::array<Collider*, 2> small;
    // Far more than two spheres lie in reach, so the result must stop at the size of the buffer.
    EXPECT_EQ(Physics::OverlapSphere({}, 50, small).size(), 2u);
}

TEST_F(PhysicsTest, ABoxFollowsItsTransformAndLayersStayApart) {
    Collider& plank = Place("Plank", {}, ColliderShape::Box({4, 1, 0.2f}));
    Collider& bee = Place("Bee", {1.5f, 0, 0}, ColliderShape::Sphere(0.3f), Layer::Actors);
    EXPECT_THAT(Overlap({1.5f, 0, 0}, 0.1f), ElementsAre(&plank));
    EXPECT_THAT(Overlap({1.5f, 0, 0}, 0.1f, Layer::Actors), ElementsAre(&bee));

    // The box sizes are full lengths. Turned and doubled, the length of 4 reaches 4 each way along
    // z, so 3.9 is inside. The thickness of 0.2 reaches 0.2 along x, well short of 1.5.
    plank.GetTransform().SetRotation(Euler({0, 90, 0}));
    plank.GetTransform().SetLocalScale(2);
    Step();
    EXPECT_THAT(Overlap({1.5f, 0, 0}, 0.1f), IsEmpty());
    EXPECT_THAT(Overlap({0, 0, 3.9f}, 0.1f), ElementsAre(&plank));

    plank.GetObject().SetActive(false);
    // No Step comes between, so deactivation must take the collider out of queries at once.
    EXPECT_THAT(Overlap({}, 1), IsEmpty());
}

TEST_F(PhysicsTest, ARayStopsAtTheNearestAcceptedCollider) {
    Collider& far = Place("Far", {0, 0, 10}, ColliderShape::Box(Vec3(2)));
    Collider& near = Place("Near", {0, 0, 5}, ColliderShape::Sphere(1), Layer::Actors);
    Place("Behind", {0, 0, -5}, ColliderShape::Sphere(1));
    const Ray ray{{}, kForward};

    EXPECT_EQ(Physics::Raycast(ray)->collider, &near);
    EXPECT_FLOAT_EQ(Physics::Raycast(ray)->distance, 4);
    // The filter turns down the sphere, so the ray goes on to the box, whose front face is at 10 -
    // 1 = 9.
    const auto beyond = Physics::Raycast(ray, [&](const Collider& collider) { return &collider != &near; });
    EXPECT_EQ(beyond->collider, &far);
    EXPECT_FLOAT_EQ(beyond->distance, 9);
    // At x = 1.1 the ray passes both shapes, which reach 1 to the side.
    EXPECT_FALSE(Physics::Raycast({{1.1f, 0, 0}, kForward}));
}

TEST_F(PhysicsTest, ATriggerIsEnteredOncePerVisitOrAppearance) {
    Collider& gate = Place("Gate", {}, ColliderShape::Sphere(1));
    gate.isTrigger = true;
    auto& visitors = gate.GetObject().Add<Doorbell>().visitors;
    // Stands inside the gate throughout and shares its layer, yet is not expected among the
    // visitors.
    Place("Rock", {}, ColliderShape::Sphere(1));
    Physics::IgnoreCollision(gate, Place("Ghost", {}, ColliderShape::Sphere(1), Layer::Actors));
    Collider& bee = Place("Bee", {5, 0, 0}, ColliderShape::Sphere(0.5f), Layer::Actors);
    auto& seenByBee = bee.GetObject().Add<Doorbell>().visitors;

    // The radii add up to 1.5, so the bee is out at 5, in at 1.4 and 0, out at 1.6 and in again at
    // 1. That makes two entries, and staying inside adds none.
    for (const float x : {5.0f, 1.4f, 0.0f, 1.6f, 1.0f}) {
        bee.GetTransform().SetPosition({x, 0, 0});
        Step(2);
    }
    EXPECT_THAT(visitors, ElementsAre("Bee", "Bee"));
    EXPECT_THAT(seenByBee, ElementsAre("Gate", "Gate"));

    // The bee has not moved from x = 1, so the third entry comes from the gate appearing around
    // it.
    gate.GetObject().SetActive(false);
    gate.GetObject().SetActive(true);
    Step();
    EXPECT_EQ(visitors.size(), 3u);
}

}  // namespace
