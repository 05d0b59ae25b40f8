#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/core/Log.h"
#include "platform/nav/NavMeshQuery.h"
#include "platform/nav/NavTestSupport.h"

namespace nav_mesh_agent_test {

using namespace bistro::platform;
using bistro::test::DistSq;

namespace {

// A 20 x 20 m floor with a wall across the middle (x = 0, |z| < 6).
class NavAgentTest : public bistro::test::NavScene {
protected:
    void SetUp() override {
        Floor(20, 20);
        Obstacle("Wall", glm::vec3(0, 0, 0), glm::vec3(1, 1, 12));
        // Comes last because the mesh is built at once from the colliders already in the scene;
        // one added later needs another BuildNavMesh.
        surface = Surface();
    }
    NavMeshSurface* surface = nullptr;
};

TEST_F(NavAgentTest, WalksAroundTheWallAndStandsExactlyOnItsDestination) {
    NavMeshAgent* agent = Agent("Cook", glm::vec3(-6, 0, 0));
    ASSERT_TRUE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->pathPending());
    EXPECT_TRUE(Arrived(agent));  // a new agent stands on its own spot

    const glm::vec3 b(6, 0, 0);
    ASSERT_TRUE(agent->SetDestination(b));
    EXPECT_EQ(agent->destination(), b);
    EXPECT_TRUE(agent->pathPending());
    // No frame has run yet, so there is no path to measure; the straight line is 12 m.
    EXPECT_GT(agent->remainingDistance(), 11.9f);

    // Both ends of the wall are equally far, so side records which one the agent went round: 1 for
    // positive z, -1 for negative.
    float widest = 0.0f, side = 0.0f;
    bool crossedWall = false, hadPath = false;
    const int frames =
        StepUntil([&] { return Arrived(agent); }, 500,
                  [&] {
                      const glm::vec3 p = Pos(agent);
                      if (std::abs(p.z) > widest) {
                          widest = std::abs(p.z);
                          side = p.z > 0 ? 1.0f : -1.0f;
                      }
                      // The wall covers x from -0.5 to 0.5 and z from -6 to 6; the agent's centre
                      // must not enter that box.
                      crossedWall = crossedWall || (std::abs(p.x) < 0.5f && std::abs(p.z) < 6.0f);
                      hadPath = hadPath || agent->hasPath();
                  });
    ASSERT_GT(frames, 0) << "still " << agent->remainingDistance() << " m to go";
    // Around the end of the wall: about 2 x 9 m at 3.5 m/s.
    EXPECT_GT(frames, 200);
    // 18 m at 3.5 m/s takes about 5.1 s, or 257 frames, so the bounds leave room for speeding up
    // and for a slightly different route.
    EXPECT_LT(frames, 400);
    EXPECT_FALSE(crossedWall);
    EXPECT_GT(widest, 6.0f);
    EXPECT_TRUE(hadPath);

    // The limit is a squared distance: 1e-10 means within 0.00001 m.
    EXPECT_LT(DistSq(Pos(agent), b), 1e-10f);
    EXPECT_EQ(agent->velocity(), glm::vec3(0.0f));
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(agent->remainingDistance(), 0.0f);
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::Complete);
    // Heading: along the last leg, from the end of the wall it went round to b.
    const glm::vec3 forward = agent->transform().forward();
    EXPECT_GT(forward.x, 0.3f);
    // After the end at positive z the last leg heads back towards z = 0, so forward.z is negative
    // and side is 1; at the other end both signs flip, and the product stays negative.
    EXPECT_LT(forward.z * side, 0.0f);

    Step(50);  // and it stays there
    EXPECT_LT(DistSq(Pos(agent), b), 1e-10f);
}

TEST_F(NavAgentTest, ANewDestinationOnItsOwnSpotIsPendingForOneFrame) {
    NavMeshAgent* agent = Agent("Cook", glm::vec3(-6, 0, 2));
    ASSERT_TRUE(agent->SetDestination(Pos(agent)));
    EXPECT_TRUE(agent->pathPending());
    // StepUntil tests its condition after each frame, so 1 is the earliest possible answer.
    EXPECT_EQ(StepUntil([&] { return Arrived(agent); }, 5), 1);
    EXPECT_EQ(Pos(agent), glm::vec3(-6, 0, 2));
}

TEST_F(NavAgentTest, ADestinationOffTheMeshIsTakenToItsNearestPointOrRefused) {
    // The floor's walkable edge is at 10 - agentRadius = 9.6; the wall's carve reaches
    // 0.5 + 0.4 = 0.9 from its centre line.
    struct Case {
        glm::vec3 point;
        bool accepted;
        glm::vec3 expected;  // where the agent ends
    };
    const Case cases[] = {
        {{-5, 0, 3}, true, {-5, 0, 3}},          // on the mesh: kept exactly
        {{-5, 0, 11}, true, {-5, 0, 9.6f}},      // beyond the floor's edge
        {{-0.2f, 0, 2}, true, {-0.9f, 0, 2}},    // inside the wall
        {{-5, 0.05f, 3}, true, {-5, 0.05f, 3}},  // a few centimetres above: kept
        {{-5, 0, 15}, false, {}},                // farther than sampleDistance
        {{-5, 9, 3}, false, {}},                 // on a floor above the agent's reach
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "to " << c.point.x << ", " << c.point.y << ", " << c.point.z);
        NavMeshAgent* agent = Agent("Customer", glm::vec3(-5, 0, -3));
        // Gives the agent a known destination first, so that a refused request can be seen to
        // leave it unchanged.
        ASSERT_TRUE(agent->SetDestination(glm::vec3(-6, 0, -3)));
        const glm::vec3 before = agent->destination();
        ASSERT_EQ(agent->SetDestination(c.point), c.accepted);
        if (!c.accepted) {
            EXPECT_EQ(agent->destination(), before);
            // The agent of a refused case stays active at the start point; these cases come last
            // in the table, so no later agent has to walk past it.
            continue;
        }
        EXPECT_NEAR(agent->destination().x, c.expected.x, 0.06f);
        EXPECT_NEAR(agent->destination().y, c.expected.y, 0.01f);
        EXPECT_NEAR(agent->destination().z, c.expected.z, 0.06f);
        ASSERT_GT(StepUntil([&] { return Arrived(agent); }, 400), 0);
        // The next case starts an agent on the same spot, and this one must not stand in its way.
        agent->sceneObject().SetActive(false);
    }
}

TEST_F(NavAgentTest, MoveSlidesAlongTheFloorEdgeAndNeverLeavesIt) {
    NavMeshAgent* player = Agent("Player", glm::vec3(8, 0, 0));
    // Unhindered this would end at x = 13; the mesh stops it at 9.6.
    player->Move(glm::vec3(5, 0, 0));  // straight at the edge
    EXPECT_NEAR(Pos(player).x, 9.6f, 0.06f);
    EXPECT_LE(Pos(player).x, 9.6f + 0.06f);
    EXPECT_NEAR(Pos(player).y, 0.0f, 1e-3f);

    for (int i = 0; i < 10; ++i) {  // diagonally into it: slides along
        player->Move(glm::vec3(0.3f, 0, 0.3f));
        app.Frame(kDt);
    }
    EXPECT_LE(Pos(player).x, 9.6f + 0.06f);
    // Ten moves of 0.3 add up to 3 m along z, so the blocked x part must not shorten the free z
    // part.
    EXPECT_NEAR(Pos(player).z, 3.0f, 0.05f);
    // A standing, steered agent has no path and reads as being on its destination.
    EXPECT_TRUE(Arrived(player));
    EXPECT_FALSE(player->hasPath());

    player->Move(glm::vec3(-1.5f, 0, 0));  // in the open it moves by exactly the offset
    EXPECT_NEAR(Pos(player).x, 9.6f - 1.5f, 0.06f);
    EXPECT_NEAR(Pos(player).z, 3.0f, 0.05f);
}

TEST_F(NavAgentTest, WarpPutsTheAgentThereStandingOrRefuses) {
    NavMeshAgent* agent = Agent("Customer", glm::vec3(-6, 0, 0));
    ASSERT_TRUE(agent->SetDestination(glm::vec3(6, 0, 0)));
    Step(10);

    ASSERT_TRUE(agent->Warp(glm::vec3(3, 0, -4)));
    EXPECT_EQ(Pos(agent), glm::vec3(3, 0, -4));
    EXPECT_EQ(agent->destination(), glm::vec3(3, 0, -4));
    EXPECT_FALSE(agent->pathPending());
    EXPECT_FALSE(agent->hasPath());
    // Frames after the warp show that the earlier walk to x = 6 was dropped and does not resume.
    Step(20);
    EXPECT_EQ(Pos(agent), glm::vec3(3, 0, -4));

    // Far outside the floor: the call fails and the agent keeps its place.
    EXPECT_FALSE(agent->Warp(glm::vec3(40, 0, 0)));
    EXPECT_EQ(Pos(agent), glm::vec3(3, 0, -4));

    ASSERT_TRUE(agent->Warp(glm::vec3(0.2f, 0, 1)));  // into the wall: beside it
    // From x = 0.2 the carve's near side at 0.9 is 0.7 m away and the far side at -0.9 is 1.1 m,
    // so the agent lands on the positive side.
    EXPECT_NEAR(Pos(agent).x, 0.9f, 0.06f);
    EXPECT_TRUE(Arrived(agent));

    // Moving the transform from outside takes the agent along.
    agent->transform().SetPosition(glm::vec3(-7, 0, 7));
    app.Frame(kDt);
    EXPECT_EQ(Pos(agent), glm::vec3(-7, 0, 7));
    ASSERT_TRUE(agent->SetDestination(glm::vec3(-7, 0, 5)));
    // 100 frames are 2 s, at most 7 m at 3.5 m/s. The old spot by the wall is almost 9 m from this
    // destination, so arriving in time shows that the walk began at the new place.
    ASSERT_GT(StepUntil([&] { return Arrived(agent); }, 100), 0);
}

TEST_F(NavAgentTest, DisablingStopsTheAgentAndEnablingResumesItsWalk) {
    NavMeshAgent* agent = Agent("Staff", glm::vec3(-6, 0, 0));
    const glm::vec3 b(6, 0, 0);
    ASSERT_TRUE(agent->SetDestination(b));
    Step(60);
    agent->SetEnabled(false);
    const glm::vec3 stopped = Pos(agent);
    EXPECT_GT(DistSq(stopped, glm::vec3(-6, 0, 0)), 1.0f);
    // Checked before another frame runs: disabling takes the agent off the mesh and clears its
    // velocity at once.
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_EQ(agent->velocity(), glm::vec3(0.0f));
    Step(30);
    EXPECT_EQ(Pos(agent), stopped);

    agent->SetEnabled(true);
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_EQ(Pos(agent), stopped);
    // The destination outlives the disabled time, which lets the walk go on without a new
    // SetDestination.
    EXPECT_EQ(agent->destination(), b);
    ASSERT_GT(StepUntil([&] { return Arrived(agent); }, 400), 0);
    EXPECT_LT(DistSq(Pos(agent), b), 1e-10f);

    // The same with the object switched off and on (an agent returned to its pool).
    ASSERT_TRUE(agent->SetDestination(glm::vec3(-6, 0, 8)));
    Step(20);
    agent->sceneObject().SetActive(false);
    const glm::vec3 parked = Pos(agent);
    Step(10);
    agent->sceneObject().SetActive(true);
    EXPECT_EQ(Pos(agent), parked);
    ASSERT_GT(StepUntil([&] { return Arrived(agent); }, 400), 0);
    EXPECT_LT(DistSq(Pos(agent), glm::vec3(-6, 0, 8)), 1e-10f);
}

TEST_F(NavAgentTest, SpeedAndTurningFollowTheDesignerValuesAsTheyChange) {
    NavMeshAgent* agent = Agent("Customer", glm::vec3(-8, 0, 8), [](NavMeshAgent& a) {
        // 90 degrees per second allows 1.8 degrees in a frame of 0.02 s. The high acceleration
        // brings the agent to 3.5 m/s within a few frames, so speed and turning can be checked
        // separately.
        a.angularSpeed = 90.0f;
        a.acceleration = 100.0f;
    });
    ASSERT_TRUE(agent->SetDestination(glm::vec3(-8, 0, -8)));  // straight behind it
    float mostTurn = 0.0f;
    glm::quat before = agent->transform().rotation();
    for (int i = 0; i < 20; ++i) {
        app.Frame(kDt);
        const glm::quat now = agent->transform().rotation();
        // A quaternion and its negative are the same rotation, hence the absolute value. Rounding
        // can push the dot product just above 1, where acos would give NaN, hence the cap.
        const float c = std::min(std::abs(glm::dot(before, now)), 1.0f);
        mostTurn = std::max(mostTurn, glm::degrees(2.0f * std::acos(c)));
        before = now;
    }
    EXPECT_LE(mostTurn, 90.0f * kDt + 0.01f);
    // The lower bound shows that the agent really turns at its limit, not merely below it.
    EXPECT_GT(mostTurn, 90.0f * kDt - 0.01f);
    // Full speed is reached while the body has turned at most 36 of the 180 degrees, so walking
    // does not wait for the turn.
    EXPECT_NEAR(glm::length(agent->velocity()), 3.5f, 0.05f);

    // A plain field write in mid-walk; the agent has to pick it up without a new destination.
    agent->speed = 1.0f;  // as a speed boost ending would
    Step(10);
    EXPECT_NEAR(glm::length(agent->velocity()), 1.0f, 0.05f);
    // Over 14 m remain at 1 m/s, which is more than 700 frames, so the limit is higher than in the
    // other tests.
    ASSERT_GT(StepUntil([&] { return Arrived(agent); }, 1000), 0);
}

TEST_F(NavAgentTest, ResetPathStopsWhereTheAgentStands) {
    NavMeshAgent* agent = Agent("Player", glm::vec3(-6, 0, 0));
    ASSERT_TRUE(agent->SetDestination(glm::vec3(-6, 0, 8)));
    Step(30);
    agent->ResetPath();
    const glm::vec3 here = Pos(agent);
    // Arrived compares position with destination, so this also shows that the reset made the
    // agent's own spot its destination.
    EXPECT_TRUE(Arrived(agent));
    EXPECT_EQ(agent->velocity(), glm::vec3(0.0f));
    Step(20);
    EXPECT_EQ(Pos(agent), here);
}

TEST_F(NavAgentTest, TwoAgentsWalkingHeadOnPassEachOtherAndTheLessImportantGivesWay) {
    // A higher number means less important: with 0 and 99 it is B that has to step aside, with 99
    // and 0 it is A.
    const struct { int priorityA, priorityB; } cases[] = {{50, 50}, {0, 99}, {99, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "priorities " << c.priorityA << " / " << c.priorityB);
        NavMeshAgent* a = Agent("A", glm::vec3(-9, 0, 7),
                                [&](NavMeshAgent& n) { n.avoidancePriority = c.priorityA; });
        NavMeshAgent* b = Agent("B", glm::vec3(-1, 0, 7),
                                [&](NavMeshAgent& n) { n.avoidancePriority = c.priorityB; });
        ASSERT_TRUE(a->SetDestination(glm::vec3(-1, 0, 7)));
        ASSERT_TRUE(b->SetDestination(glm::vec3(-9, 0, 7)));
        float closest = 1e9f, asideA = 0.0f, asideB = 0.0f;
        const int frames = StepUntil([&] { return Arrived(a) && Arrived(b); }, 600,
                                     [&] {
                                         closest = std::min(closest, glm::distance(Pos(a), Pos(b)));
                                         // Both walk along z = 7, so the distance from that line
                                         // is how far each one stepped aside.
                                         asideA = std::max(asideA, std::abs(Pos(a).z - 7.0f));
                                         asideB = std::max(asideB, std::abs(Pos(b).z - 7.0f));
                                     });
        ASSERT_GT(frames, 0);
        EXPECT_GT(asideA + asideB, 0.4f);           // they stepped aside ...
        // Two radii of 0.4 make 0.8 m; a quarter of that is tolerated as overlap, so the centres
        // must stay more than 0.6 m apart.
        EXPECT_GT(closest, 0.75f * (0.4f + 0.4f));  // ... instead of walking through each other
        if (c.priorityA == c.priorityB) {
            EXPECT_NEAR(asideA, asideB, 0.1f);
        } else {
            const bool aGivesWay = c.priorityA > c.priorityB;
            // The one giving way must swerve more than one and a half times as far as the other.
            EXPECT_GT(aGivesWay ? asideA : asideB, 1.5f * (aGivesWay ? asideB : asideA));
        }
        // Both are switched off because the next pair starts on the same two spots.
        a->sceneObject().SetActive(false);
        b->sceneObject().SetActive(false);
    }
}

TEST_F(NavAgentTest, AStandingAgentHoldsItsSpotWhenOthersPass) {
    // Stands exactly on the walker's straight line, so the walker has to go round it.
    NavMeshAgent* waiter = Agent("Waiter", glm::vec3(-5, 0, 7));
    NavMeshAgent* walker = Agent("Walker", glm::vec3(-9, 0, 7));
    ASSERT_TRUE(walker->SetDestination(glm::vec3(-1, 0, 7)));
    ASSERT_GT(StepUntil([&] { return Arrived(walker); }, 600), 0);
    // Compared without tolerance: the waiter may not be nudged even slightly.
    EXPECT_EQ(Pos(waiter), glm::vec3(-5, 0, 7));
    EXPECT_TRUE(Arrived(waiter));
}

TEST_F(NavAgentTest, AnUnreachableDestinationEndsAsNearAsTheMeshAllows) {
    // A closed room (walls round x 4..8, z 4..8); the agent is outside, south of it.
    Obstacle("North", glm::vec3(6, 0, 8), glm::vec3(4.4f, 1, 0.4f));
    Obstacle("South", glm::vec3(6, 0, 4), glm::vec3(4.4f, 1, 0.4f));
    Obstacle("East", glm::vec3(8, 0, 6), glm::vec3(0.4f, 1, 4.4f));
    Obstacle("West", glm::vec3(4, 0, 6), glm::vec3(0.4f, 1, 4.4f));
    // The room was added after the fixture built its mesh, so the walls count only from this build
    // on. Each is 4.4 m long and overlaps its neighbours at the corners, leaving no gap.
    ASSERT_TRUE(surface->BuildNavMesh());
    NavMeshAgent* agent = Agent("Customer", glm::vec3(6, 0, -3));
    // Capturing starts before the order is given, so the warning is caught at whatever point of
    // the walk it comes.
    ScopedLogCapture log;
    ASSERT_TRUE(agent->SetDestination(glm::vec3(6, 0, 6)));
    EXPECT_EQ(agent->destination(), glm::vec3(6, 0, 6));  // inside the room is mesh too
    // Arrived would never hold here, since the agent cannot get to its destination; having neither
    // a pending request nor a path marks the end instead.
    auto stopped = [&] { return !agent->pathPending() && !agent->hasPath(); };
    ASSERT_GT(StepUntil(stopped, 400), 0);
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::Partial);
    EXPECT_EQ(agent->velocity(), glm::vec3(0.0f));
    // Against the outside of a wall: 2 m to its middle, 0.2 for the wall, 0.4 of radius.
    EXPECT_NEAR(glm::distance(Pos(agent), glm::vec3(6, 0, 6)), 2.6f, 0.15f);
    // The destination stays the point asked for and is not replaced by the place where the agent
    // stopped.
    EXPECT_EQ(agent->destination(), glm::vec3(6, 0, 6));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "cannot reach"));
    const glm::vec3 there = Pos(agent);
    Step(80);  // no hunting about
    EXPECT_EQ(Pos(agent), there);
}

TEST_F(NavAgentTest, StoppingDistanceStopsShort) {
    NavMeshAgent* agent =
        Agent("Cook", glm::vec3(-8, 0, 7), [](NavMeshAgent& a) { a.stoppingDistance = 1.0f; });
    ASSERT_TRUE(agent->SetDestination(glm::vec3(-2, 0, 7)));
    // Arrived does not fit here either: the agent halts 1 m before its destination, at x = -2 - 1
    // = -3.
    ASSERT_GT(StepUntil([&] { return !agent->hasPath() && !agent->pathPending(); }, 400), 0);
    EXPECT_NEAR(Pos(agent).x, -3.0f, 0.1f);
    EXPECT_EQ(agent->velocity(), glm::vec3(0.0f));
}

// With reduced rates from a single agent on, the crowd moves each walker every second or
// third frame; in between it coasts. Each walker must still move in every frame (no 30 or
// 20 Hz judder), never faster than it may, arrive exactly on its destination about when it
// would at full rate, and a standing agent must hold its spot as walkers pass.
TEST_F(NavAgentTest, AtReducedRatesWalkersMoveEveryFrameAndStillArriveExactly) {
    const glm::vec3 starts[] = {{-6, 0, 0}, {-6, 0, 2}, {-8, 0, 7}, {-8, 0, -7}};
    const glm::vec3 ends[] = {{6, 0, 0}, {6, 0, -2}, {-2, 0, 7}, {6, 0, -7}};
    constexpr std::size_t kNever = std::numeric_limits<std::size_t>::max();
    int fullRateFrames = 0;
    for (const int rate : {1, 2, 3}) {
        SCOPED_TRACE(::testing::Message() << "every " << rate << " frames");
        NavigationSystem::Of(app).SetReducedRatesFrom(rate >= 2 ? 1 : kNever,
                                                      rate >= 3 ? 1 : kNever);
        // A frame at the default top speed. A walker speeding up coasts on its average
        // velocity over the last update, and the next update catches up: by rate - 1 frames
        // of what the default acceleration adds over rate frames.
        const float k = static_cast<float>(rate);
        const float maxStep = 3.5f * kDt + (k - 1.0f) * k * 8.0f * kDt * kDt + 1e-3f;
        NavMeshAgent* waiter = Agent("Waiter", glm::vec3(-5, 0, 7));
        std::vector<NavMeshAgent*> walkers;
        for (const glm::vec3& p : starts) walkers.push_back(Agent("Walker", p));
        ASSERT_EQ(NavigationSystem::Of(app).crowdRate(), rate);
        for (std::size_t i = 0; i < walkers.size(); ++i)
            ASSERT_TRUE(walkers[i]->SetDestination(ends[i]));
        std::vector<glm::vec3> last(walkers.size());
        std::transform(walkers.begin(), walkers.end(), last.begin(), Pos);
        float longest = 0.0f;
        int stills = 0;
        const int frames = StepUntil(
            [&] {
                return std::all_of(walkers.begin(), walkers.end(),
                                   [](const NavMeshAgent* w) { return Arrived(w); });
            },
            600,
            [&] {
                for (std::size_t i = 0; i < walkers.size(); ++i) {
                    const float step = glm::distance(Pos(walkers[i]), last[i]);
                    if (walkers[i]->hasPath()) {
                        longest = std::max(longest, step);
                        if (step < 1e-4f) ++stills;
                    }
                    last[i] = Pos(walkers[i]);
                }
            });
        ASSERT_GT(frames, 0);
        for (std::size_t i = 0; i < walkers.size(); ++i) {
            EXPECT_LT(DistSq(Pos(walkers[i]), ends[i]), 1e-10f) << i;
            EXPECT_EQ(walkers[i]->velocity(), glm::vec3(0.0f)) << i;
        }
        EXPECT_LE(longest, maxStep);
        EXPECT_LE(stills, 4 * rate);  // the first frames, waiting for their paths
        EXPECT_EQ(Pos(waiter), glm::vec3(-5, 0, 7));
        if (rate == 1) {
            fullRateFrames = frames;
        } else {
            EXPECT_NEAR(frames, fullRateFrames, 2 * rate);
        }
        waiter->sceneObject().SetActive(false);
        for (NavMeshAgent* w : walkers) w->sceneObject().SetActive(false);
    }
}

TEST_F(NavAgentTest, ACrowdLargerThanItsFirstSizeKeepsEveryAgentInPlace) {
    // Agent i stands in row i / 10, column i % 10 of a 0.9 m grid.
    auto spot = [](int i) {
        const int row = i / 10;
        return glm::vec3(-9 + static_cast<float>(i % 10) * 0.9f, 0,
                         -9 + static_cast<float>(row) * 0.9f);
    };
    std::vector<NavMeshAgent*> agents;
    agents.reserve(100);
    for (int i = 0; i < 100; ++i) agents.push_back(Agent("A" + std::to_string(i), spot(i)));
    for (int i = 0; i < 100; ++i) {
        ASSERT_TRUE(agents[i]->isOnNavMesh()) << i;
        EXPECT_EQ(Pos(agents[i]), spot(i)) << i;
    }
    EXPECT_EQ(app.GetSystem<NavigationSystem>()->agentsOnMesh(), 100u);
}

}  // namespace

}  // namespace nav_mesh_agent_test
