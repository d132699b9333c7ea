/*
 * Lets agents walk over a flat ground among obstacles, and checks where they end up and how fast
 * they move. Each test gets the ground from the fixture, adds agents and obstacles, then runs
 * frames and compares positions. Agents are driven either by one fixed destination or by steering,
 * which moves the destination along ahead of them every frame.
 */
#include "platform/core/Random.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavObstacle.h"
#include "platform/navigation/NavSurface.h"
#include "platform/scene/Template.h"
#include "support/EngineTest.h"

namespace {

constexpr float kHexagon = 1.8f;
// The distance between the centres of touching hexagons: 1.8 times the square root of 3.
constexpr float kPitch = 3.1176915f;

class NavigationTest : public EngineTest {
protected:
    NavigationTest() {
        Template("Ground", [](SceneObject& root) {
            // Two rectangles that meet along x = 0, listed in opposite corner orders. Together
            // they span 44 by 76, and a path from one half to the other has to cross the seam.
            root.Add<NavSurface>().outlines = {{{-22, -38}, {0, -38}, {0, 38}, {-22, 38}},
                                               {{0, -38}, {0, 38}, {22, 38}, {22, -38}}};
        }).Instantiate();
    }

    static NavAgent& Agent(Vec3 position, float speed) {
        SceneObject& object = SceneObject::Create("Agent");
        object.GetTransform().SetPosition(position);
        NavAgent& agent = object.Add<NavAgent>();
        agent.speed = speed;
        return agent;
    }

    static NavObstacle& Obstacle(NavShape shape, Vec3 position, float heading = 0) {
        SceneObject& object = SceneObject::Create("Obstacle");
        object.GetTransform().SetPosition(position);
        object.GetTransform().SetRotation(Euler({0, heading, 0}));
        return object.Add<NavObstacle>(shape);
    }

    static Vec3 Where(const Component& component) { return component.GetTransform().Position(); }
    // Odd rows are shifted by half a pitch, and rows lie 1.5 * 1.8 = 2.7 apart. `row & 1` also
    // gives 1 for negative odd rows, where `row % 2` would give -1.
    static Vec3 HexagonAt(int row, int column) { return {kPitch * (column + (row & 1) * 0.5f), 0, 2.7f * row}; }
    static Vec3 Heading(float degrees) { return Euler({0, degrees, 0}) * kForward; }

    // The destination is set anew before each frame, so the agent does not reach it while the tilt
    // lasts. A tilt of zero makes its own place the destination, and so stops it.
    void Steer(NavAgent& agent, Vec3 tilt, float seconds) {
        for (float t = 0; t < seconds; t += kFrame) {
            agent.SetDestination(Where(agent) + tilt);
            Step();
        }
    }
};

TEST_F(NavigationTest, AgentsOfEverySpeedCrossAFieldOfObstacles) {
    // A fixed seed gives the same field on every run.
    RandomSource random(3);
    std::vector<Vec3> clearings;
    for (int row = -11; row <= 11; ++row) {
        for (int column = -6; column <= 5; ++column) {
            const Vec3 center = HexagonAt(row, column);
            // Full hexagons stand only where row and column are both even, so no two of them are
            // neighbours and lanes remain between them.
            if (row % 2 == 0 && column % 2 == 0) {
                Obstacle(NavShape::Hexagon(kHexagon), center);
            } else if (random.Value() < 0.6f) {
                Obstacle(NavShape::Cylinder(0.5f), center);
            } else {
                clearings.push_back(center);
            }
        }
    }
    const auto clearing = [&] { return clearings[random.Range(0, static_cast<int>(clearings.size()))]; };
    std::vector<std::pair<NavAgent*, Vec3>> trips;
    for (int i = 0; i < 200; ++i) {
        // The speeds take turns, 40 agents each. At 1e7 a single frame's travel would exceed the
        // whole ground, so such an agent must stop at its goal and not overshoot it.
        trips.emplace_back(&Agent(clearing(), std::array{0.6f, 2.0f, 8.0f, 20.0f, 1e7f}[i % 5]), clearing());
        trips.back().first->SetDestination(trips.back().second);
    }
    // Long enough for the slowest: 0.6 * 160 = 96 units, while the field measures about 69 from
    // corner to corner, which leaves room for detours.
    Pass(160);
    for (auto [agent, goal] : trips) {
        EXPECT_LT(glm::distance(Where(*agent), goal), 0.5f) << "at speed " << agent->speed;
        EXPECT_EQ(agent->Velocity(), Vec3(0));
    }
}

TEST_F(NavigationTest, AnUnreachableDestinationLeadsToTheNearestPointUntilTheWayOpens) {
    // Turned by 90 degrees, the wall runs along x from -30 to 30 and cuts the ground, 44 wide, in
    // two.
    NavObstacle& wall = Obstacle(NavShape::Box(1, 60), {0, 0, 5}, 90);
    NavAgent& agent = Agent({-15, 0, -10}, 8);
    agent.height = 0.5f;
    agent.SetDestination({9, 0, 20});
    Pass(5);
    // The near face of the wall is at 5 - 0.5 = 4.5, and the agent stops about 0.35 short of it,
    // at the x of its destination.
    EXPECT_LT(glm::distance(Where(agent), {9, 0.5f, 4.15f}), 0.25f);

    // No new destination is set: the agent has to remember the old one and set off again by
    // itself.
    wall.GetObject().SetActive(false);
    Pass(3);
    EXPECT_LT(glm::distance(Where(agent), {9, 0.5f, 20}), 0.1f);
    EXPECT_GT(agent.GetTransform().Forward().z, 0.95f);
}

TEST_F(NavigationTest, SteeringRunsAtTheTiltsShareOfTheSpeedAndSlidesAlongWalls) {
    NavAgent& agent = Agent({-20, 0, 0}, 12);
    // At 80 the full speed of 12 is reached in 0.15 seconds, well within each half second of
    // steering.
    agent.acceleration = 80;
    for (const float tilt : {1.0f, 0.5f, 0.0f}) {
        Steer(agent, kRight * tilt, 0.5f);
        EXPECT_NEAR(agent.Velocity().x, 12 * tilt, 0.01f);
    }

    Obstacle(NavShape::Box(0.1f, 10), {0, 0, 0});
    Steer(agent, kRight, 3);
    // The wall's face is at -0.05, and the agent keeps about 0.35 from it.
    EXPECT_LT(glm::distance(Where(agent), {-0.4f, 0, 0}), 0.25f) << "no detour";
    Steer(agent, Heading(45), 0.5f);
    // Only the part of the speed along the wall remains: 12 * 0.707, about 8.5. In half a second
    // that is some 4.2 units, so the agent has not yet passed the wall's end at z = 5.
    EXPECT_NEAR(agent.Velocity().z, 12 * Heading(45).z, 0.2f);
}

// Three hexagons and three fences lie on the six edges of one hexagon round the middle. Fences
// stand at half a pitch, right on the edge, and hexagons at a full pitch, so that their sides fall
// there.
TEST_F(NavigationTest, ARingOfHexagonsAndFencesHasNoGapEvenWhileItPopsUp) {
    const Vec3 middle{1.3f, 0, 0.7f};
    for (int side = 0; side < 6; ++side) {
        const float heading = 30.0f + 60 * side;
        NavObstacle& wall =
            side < 3 ? Obstacle(NavShape::Hexagon(kHexagon), middle + Heading(heading) * kPitch)
                     : Obstacle(NavShape::Box(kHexagon, 0.1f), middle + Heading(heading) * (kPitch / 2), heading);
        // Obstacles shown at scale zero must still block at their full size.
        wall.GetTransform().SetLocalScale(0);
    }
    NavAgent& agent = Agent(middle, 12);
    for (float heading = 0; heading < 720; heading += 15) {
        Steer(agent, Heading(heading), 0.3f);
        ASSERT_LT(glm::distance(Where(agent), middle), kHexagon);
        // The agent must also get close to the ring, or one that stands still would pass.
        ASSERT_GT(glm::distance(Where(agent), middle), 0.9f);
    }
}

TEST_F(NavigationTest, AnAgentUnderANewObstacleComesOutOnItsOwnSideOfAWall) {
    Obstacle(NavShape::Box(0.1f, 100), {0, 0, 0});
    NavAgent& covered = Agent({-0.6f, 0, 0}, 4);
    NavAgent& cornered = Agent({-21.3f, 0, -37.3f}, 4);
    Step();
    // Covers x from -4 to 0, right up to the wall. The agent at -0.6 is nearest to the edge on the
    // wall's side, yet must not be pushed through.
    Obstacle(NavShape::Cylinder(2), {-2, 0, 0});
    // Its left edge is at -21.3, which leaves a passage of only 0.7 to the edge of the ground at
    // -22, with the agent in the corner.
    Obstacle(NavShape::Cylinder(1.8f), {-19.5f, 0, -35.5f});
    Pass(1);
    EXPECT_LT(Where(covered).x, 0);
    EXPECT_GT(glm::distance(Where(covered), {-2, 0, 0}), 2);

    for (NavAgent* agent : {&covered, &cornered}) agent->SetDestination({-10, 0, -20});
    Pass(8);
    for (NavAgent* agent : {&covered, &cornered}) EXPECT_LT(glm::distance(Where(*agent), {-10, 0, -20}), 0.1f);
}

TEST_F(NavigationTest, AnAgentCarriesOnFromWhereItIsPutAndStaysWhileDisabled) {
    NavAgent& agent = Agent({}, 5);
    agent.SetDestination({0, 0, 30});
    Pass(1);
    // The destination survives the move: the agent is put 3 units to the side of it and must walk
    // back without being told again.
    agent.GetTransform().SetPosition({3, 0, 30});
    Pass(1.5f);
    EXPECT_LT(glm::distance(Where(agent), {0, 0, 30}), 0.1f);

    agent.SetDestination({});
    agent.SetEnabled(false);
    agent.GetTransform().SetPosition({5, 2, 5});
    Pass(1);
    // Even the height stays as set, so a disabled agent does not touch its transform.
    EXPECT_EQ(Where(agent), Vec3(5, 2, 5));
}

TEST_F(NavigationTest, AgentsWithPersonalSpaceSpreadRoundASharedDestinationAndLeaveOthersAlone) {
    NavAgent& bystander = Agent({0.5f, 0, 5}, 4);
    std::vector<NavAgent*> swarm;
    for (int i = 0; i < 4; ++i) {
        // The four agents start on the very same point, so they have to find a direction in which
        // to part.
        NavAgent& agent = *swarm.emplace_back(&Agent({}, 2));
        agent.personalSpace = agent.stoppingDistance = 0.8f;
        agent.SetDestination({0, 0, 5});
    }
    Pass(8);
    // An exact comparison, since the bystander, which asked for no space, must not be nudged at
    // all.
    EXPECT_EQ(Where(bystander), Vec3(0.5f, 0, 5));
    for (std::size_t i = 0; i < swarm.size(); ++i) {
        EXPECT_LT(glm::distance(Where(*swarm[i]), {0, 0, 5}), 1.4f);
        for (std::size_t j = 0; j < i; ++j) EXPECT_GT(glm::distance(Where(*swarm[i]), Where(*swarm[j])), 0.5f);
    }
}

}  // namespace
