#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/core/Log.h"
#include "platform/nav/NavMeshQuery.h"
#include "platform/nav/NavTestSupport.h"
#include "platform/physics/SphereCollider.h"

namespace nav_mesh_surface_test {

using namespace bistro::platform;
using bistro::test::DistSq;

namespace {

using NavSurfaceTest = bistro::test::NavScene;

// Asks its surface for a build in Update (twice, as two modifiers of one unlock would)
// and records in LateUpdate whether the build already ran.
class Requester : public Component {
public:
    NavMeshSurface* surface = nullptr;
    bool request = false;
    int buildsSeenInLate = -1;
    void Update() override {
        if (!request) return;
        surface->RequestBuild();
        surface->RequestBuild();
        request = false;
    }
    void LateUpdate() override { buildsSeenInLate = surface->buildCount(); }
};

TEST_F(NavSurfaceTest, OnlyTaggedNonTriggerCollidersShapeTheMesh) {
    Floor(10, 10);
    Obstacle("Table", glm::vec3(2, 0, 0), glm::vec3(1, 0.8f, 1));
    // Not tagged, a trigger, a disabled collider, an inactive object: all ignored.
    scene->CreateObject("Crate")->AddComponent<BoxCollider>()->size = glm::vec3(1);
    Obstacle("Pad", glm::vec3(-2, 0, 0), glm::vec3(1, 1, 1))
        ->GetComponent<BoxCollider>()
        ->isTrigger = true;
    Obstacle("Off", glm::vec3(0, 0, 2), glm::vec3(1, 1, 1))
        ->GetComponent<BoxCollider>()
        ->SetEnabled(false);
    Obstacle("Locked", glm::vec3(0, 0, -2), glm::vec3(1, 1, 1))->SetActive(false);
    // A tag on the parent covers the child's sphere. A lamp above head height is left
    // alone; a shelf at head height is not.
    SceneObject* stool = Box("Stool", glm::vec3(-3, 0.5f, 3), glm::vec3(0.1f), false);
    SceneObject* seat = scene->CreateObject("Seat", &stool->transform());
    seat->AddComponent<SphereCollider>()->radius = 0.3f;
    seat->transform().SetPosition(glm::vec3(-3, 0.3f, -3));
    Obstacle("Lamp", glm::vec3(3, 0, 3), glm::vec3(1, 0.2f, 1))
        ->transform()
        .SetPosition(glm::vec3(3, 2.5f, 3));
    Obstacle("Shelf", glm::vec3(3, 0, -3), glm::vec3(1, 0.2f, 1))
        ->transform()
        .SetPosition(glm::vec3(3, 1.5f, -3));
    Surface();

    auto onMesh = [](glm::vec3 p) {
        auto hit = NavMeshQuery::SamplePosition(p, 0.05f);
        return hit.has_value();
    };
    EXPECT_TRUE(onMesh({0, 0, 0}));      // the untagged crate
    EXPECT_FALSE(onMesh({2, 0, 0}));     // the table ...
    EXPECT_FALSE(onMesh({2.8f, 0, 0}));  // ... grown by the agent radius
    EXPECT_TRUE(onMesh({3.1f, 0, 0}));
    EXPECT_TRUE(onMesh({-2, 0, 0}));     // trigger
    EXPECT_TRUE(onMesh({0, 0, 2}));      // disabled collider
    EXPECT_TRUE(onMesh({0, 0, -2}));     // inactive object
    EXPECT_FALSE(onMesh({-3, 0, -3}));   // the stool's seat, tagged through its parent
    EXPECT_TRUE(onMesh({3, 0, 3}));      // under the lamp, which hangs above head height
    EXPECT_FALSE(onMesh({3, 0, -3}));    // under the shelf at head height
    EXPECT_FALSE(onMesh({4.9f, 0, 0}));  // the floor's edge, less the agent radius
}

TEST_F(NavSurfaceTest, NoWalkableGroundGivesNoMeshAndSaysWhy) {
    Obstacle("Table", glm::vec3(0, 0, 0), glm::vec3(1, 1, 1));
    auto* surface = scene->CreateObject("Surface")->AddComponent<NavMeshSurface>();
    ScopedLogCapture log;
    EXPECT_FALSE(surface->BuildNavMesh());
    EXPECT_FALSE(surface->hasNavMesh());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no walkable ground"));
    EXPECT_FALSE(NavMeshQuery::SamplePosition(glm::vec3(0), 5.0f));
}

TEST_F(NavSurfaceTest, BuildsAtFirstActivationAndOnceAtTheEndOfAFrameForAnyNumberOfRequests) {
    Floor(10, 10);
    auto* surface = scene->CreateObject("Surface")->AddComponent<NavMeshSurface>();
    EXPECT_FALSE(surface->hasNavMesh());
    app.Frame(kDt);
    EXPECT_TRUE(surface->hasNavMesh());
    EXPECT_EQ(surface->buildCount(), 1);

    auto* requester = scene->CreateObject("Modifiers")->AddComponent<Requester>();
    requester->surface = surface;
    requester->request = true;
    app.Frame(kDt);
    EXPECT_EQ(requester->buildsSeenInLate, 1);  // not yet during the late hooks
    EXPECT_EQ(surface->buildCount(), 2);        // once, after them
    EXPECT_FALSE(surface->buildRequested());
    app.Frame(kDt);
    EXPECT_EQ(surface->buildCount(), 2);
}

TEST_F(NavSurfaceTest, ARebuildWithANewTableKeepsAgentsInPlaceAndReplansAroundIt) {
    Floor(20, 20);
    NavMeshSurface* surface = Surface();
    // The table of an unlock, still locked: across the straight way from A to B.
    SceneObject* table = Obstacle("Table", glm::vec3(2, 0, 0), glm::vec3(1.5f, 0.8f, 6));
    table->SetActive(false);
    NavMeshAgent* walker = Agent("Customer", glm::vec3(-6, 0, 0));
    NavMeshAgent* stander = Agent("Cashier", glm::vec3(-3, 0, 5));
    const glm::vec3 b(6, 0, 0);
    ASSERT_TRUE(walker->SetDestination(b));
    Step(40);
    ASSERT_LT(Pos(walker).x, 0.0f);
    ASSERT_LT(std::abs(Pos(walker).z), 0.05f);  // straight at it so far

    table->SetActive(true);
    surface->RequestBuild();
    surface->RequestBuild();
    const int builds = surface->buildCount();
    const glm::vec3 beforeRebuild = Pos(walker);
    app.Frame(kDt);
    EXPECT_EQ(surface->buildCount(), builds + 1);
    const glm::vec3 atRebuild = Pos(walker);
    // Kept its place: at most one frame of walking, no jump back to its start or anywhere else.
    EXPECT_LE(glm::distance(atRebuild, beforeRebuild), walker->speed * kDt + 1e-3f);
    EXPECT_EQ(walker->destination(), b);
    EXPECT_EQ(Pos(stander), glm::vec3(-3, 0, 5));
    EXPECT_TRUE(walker->isOnNavMesh());
    EXPECT_TRUE(stander->isOnNavMesh());

    bool throughTable = false;
    const int frames = StepUntil(
        [&] { return Arrived(walker); }, 500,
        [&] {
            const glm::vec3 p = Pos(walker);
            throughTable = throughTable || (std::abs(p.x - 2) < 0.75f && std::abs(p.z) < 3);
        });
    ASSERT_GT(frames, 0);
    EXPECT_FALSE(throughTable);
    EXPECT_LT(DistSq(Pos(walker), b), 1e-10f);
    EXPECT_EQ(Pos(stander), glm::vec3(-3, 0, 5));
    EXPECT_GT(glm::distance(atRebuild, b), 6.0f);  // the replanned walk really went round
}

// Which points of a grid over the floor are walkable, as the live mesh says.
std::vector<bool> WalkableGrid(float half, float step) {
    std::vector<bool> out;
    for (float x = -half; x <= half; x += step) {
        for (float z = -half; z <= half; z += step) {
            out.push_back(NavMeshQuery::SamplePosition(glm::vec3(x, 0, z), 0.02f).has_value());
        }
    }
    return out;
}

TEST_F(NavSurfaceTest, RebuildingOnlyTheChangedPartGivesWhatAWholeBuildGives) {
    Floor(40, 40);
    NavMeshSurface* first = Surface();
    auto wholeBuild = [&] {
        auto* fresh = scene->CreateObject("Fresh")->AddComponentWith<NavMeshSurface>(
            [](NavMeshSurface& n) { n.buildOnStart = false; });
        EXPECT_TRUE(fresh->BuildNavMesh());  // enabled last: it is the live one now
        std::vector<bool> grid = WalkableGrid(20, 0.25f);
        fresh->sceneObject().SetActive(false);  // the first surface is live again
        return grid;
    };
    // Tables across the edges between parts of the mesh (every 6.4 m from the corner),
    // one in the middle of a part, and one that stops just short of an edge (its margin
    // of agent radius reaches over into the next part).
    Obstacle("A", glm::vec3(-20 + 6.4f, 0, -20 + 12.8f), glm::vec3(1.5f, 0.8f, 1.5f));
    SceneObject* b = Obstacle("B", glm::vec3(-20 + 19.2f, 0, 3), glm::vec3(5, 0.8f, 0.5f));
    Obstacle("C", glm::vec3(9.6f, 0, -9.6f), glm::vec3(1, 0.8f, 1));
    Obstacle("D", glm::vec3(-20 + 4 * 6.4f - 0.6f, 0, 12), glm::vec3(1, 0.8f, 1));
    ASSERT_TRUE(first->BuildNavMesh());
    const std::vector<bool> added = WalkableGrid(20, 0.25f);
    EXPECT_EQ(std::count(added.begin(), added.end(), false) > 100, true);
    EXPECT_EQ(added, wholeBuild());

    b->SetActive(false);
    ASSERT_TRUE(first->BuildNavMesh());
    const std::vector<bool> removed = WalkableGrid(20, 0.25f);
    EXPECT_NE(removed, added);
    EXPECT_EQ(removed, wholeBuild());
}

TEST_F(NavSurfaceTest, AnAgentStandingWhereATableAppearsIsMovedBesideIt) {
    Floor(20, 20);
    NavMeshSurface* surface = Surface();
    NavMeshAgent* agent = Agent("Customer", glm::vec3(2, 0, 0.5f));
    Obstacle("Table", glm::vec3(2, 0, 0), glm::vec3(2, 0.8f, 2));
    ASSERT_TRUE(surface->BuildNavMesh());
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_NEAR(Pos(agent).z, 1.0f + 0.4f, 0.06f);  // nearest free spot: past the table's side
    EXPECT_TRUE(Arrived(agent));
}

TEST_F(NavSurfaceTest, DisablingTheSurfaceTakesAgentsOffTheMeshUntilItReturns) {
    Floor(20, 20);
    NavMeshSurface* surface = Surface();
    NavMeshAgent* agent = Agent("Staff", glm::vec3(-5, 0, 0));
    ASSERT_TRUE(agent->SetDestination(glm::vec3(5, 0, 0)));
    Step(20);
    surface->SetEnabled(false);
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(app.GetSystem<NavigationSystem>()->hasNavMesh());
    const glm::vec3 held = Pos(agent);
    Step(10);
    EXPECT_EQ(Pos(agent), held);
    surface->SetEnabled(true);
    EXPECT_TRUE(agent->isOnNavMesh());
    ASSERT_GT(StepUntil([&] { return Arrived(agent); }, 300), 0);
    EXPECT_LT(DistSq(Pos(agent), glm::vec3(5, 0, 0)), 1e-10f);
}

// Sends its object's agent somewhere as soon as it is enabled, as a customer's first
// state does at a scene load, before any surface has built its mesh.
class SendOnEnable : public Component {
public:
    glm::vec3 to{0.0f};
    bool accepted = false;
    void OnEnabled() override { accepted = GetComponent<NavMeshAgent>()->SetDestination(to); }
};

TEST_F(NavSurfaceTest, AtASceneLoadAgentsEnabledBeforeTheMeshJoinItAndWalk) {
    SendOnEnable* sender = nullptr;
    NavMeshAgent* agent = nullptr;
    app.RegisterScene("World", [&](Scene& s) {
        SceneObject* customer = s.CreateObject("Customer");  // before the floor and surface
        customer->transform().SetPosition(glm::vec3(-4, 0, 0));
        agent = customer->AddComponent<NavMeshAgent>();
        sender = customer->AddComponent<SendOnEnable>();
        sender->to = glm::vec3(4, 0, 1);
        SceneObject* floor = s.CreateObject("Floor");
        floor->transform().SetPosition(glm::vec3(0, -0.05f, 0));
        floor->AddComponent<BoxCollider>()->size = glm::vec3(12, 0.1f, 12);
        floor->AddComponent<NavMeshSourceTag>()->walkable = true;
        s.CreateObject("Surface")->AddComponent<NavMeshSurface>();
        return Status::Ok();
    });
    ASSERT_TRUE(app.LoadScene("World"));
    EXPECT_TRUE(sender->accepted);
    EXPECT_TRUE(agent->isOnNavMesh());
    ASSERT_GT(StepUntil([&] { return Arrived(agent); }, 300), 0);
    EXPECT_LT(DistSq(Pos(agent), glm::vec3(4, 0, 1)), 1e-10f);

    ASSERT_TRUE(app.LoadScene("World"));  // the old scene's surface and agents go away cleanly
    EXPECT_EQ(app.GetSystem<NavigationSystem>()->agentCount(), 1u);
    ASSERT_GT(StepUntil([&] { return Arrived(agent); }, 300), 0);
}

TEST_F(NavSurfaceTest, QueriesAnswerAboutTheLiveMesh) {
    Floor(20, 20);
    Obstacle("Wall", glm::vec3(0, 0, 0), glm::vec3(1, 1, 12));
    Surface();

    auto hit = NavMeshQuery::SamplePosition(glm::vec3(0, 0.5f, 0), 2.0f);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(std::abs(hit->position.x), 0.9f, 0.06f);
    EXPECT_NEAR(hit->position.y, 0.0f, 0.01f);
    EXPECT_FALSE(NavMeshQuery::SamplePosition(glm::vec3(0, 0, 0), 0.5f));

    auto blocked = NavMeshQuery::Raycast(glm::vec3(-5, 0, 0), glm::vec3(5, 0, 0));
    ASSERT_TRUE(blocked);
    EXPECT_NEAR(blocked->position.x, -0.9f, 0.06f);
    EXPECT_NEAR(blocked->distance, 4.1f, 0.06f);
    EXPECT_NEAR(blocked->normal.x, -1.0f, 0.01f);
    EXPECT_FALSE(
        NavMeshQuery::Raycast(glm::vec3(-5, 0, 8), glm::vec3(5, 0, 8)));  // past the wall's end
    EXPECT_TRUE(
        NavMeshQuery::Raycast(glm::vec3(0, 0, 0), glm::vec3(5, 0, 0)));  // starts off the mesh

    const NavMeshPath path = NavMeshQuery::CalculatePath(glm::vec3(-5, 0, 0), glm::vec3(5, 0, 0));
    EXPECT_EQ(path.status, NavMeshPathStatus::Complete);
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_EQ(path.corners.front(), glm::vec3(-5, 0, 0) + glm::vec3(0, path.corners.front().y, 0));
    EXPECT_NEAR(path.corners.back().x, 5.0f, 1e-4f);
    EXPECT_GT(path.Length(), 2 * std::sqrt(5.0f * 5.0f + 6.0f * 6.0f) - 0.5f);

    EXPECT_EQ(NavMeshQuery::CalculatePath(glm::vec3(-5, 0, 0), glm::vec3(50, 0, 0)).status,
              NavMeshPathStatus::Invalid);
}

}  // namespace

}  // namespace nav_mesh_surface_test
