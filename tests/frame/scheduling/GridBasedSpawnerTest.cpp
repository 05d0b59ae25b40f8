#include <gtest/gtest.h>

#include "frame/scheduling/FrameSchedulingClasses.h"
#include "frame/scheduling/GridBasedSpawner.h"
#include "platform/core/Application.h"

namespace grid_based_spawner_test {

using namespace bistro;
using namespace bistro::platform;
using frame::GridBasedSpawner;

namespace {

// Holds copies, not references, because the Application that owns the scene is a local of
// SpawnOnce.
struct Spawn {
    std::string name;
    glm::vec3 position;
    glm::quat rotation;
};

// Builds a spawner between (0, 0, 0) and (4, 2, 2) with a 2 x 1 x 2 grid (cells of 2 x 2 x 1)
// and two templates, runs it, and reports what it made.
std::vector<Spawn> SpawnOnce(std::uint64_t seed, glm::vec2 offsetRange,
                             GridBasedSpawner::TimingEnum timing,
                             int* spawnedBeforeFrame = nullptr) {
    frame::RegisterFrameSchedulingClasses();
    AppConfig config;
    config.seed = seed;
    Application app(std::move(config));
    Scene& s = app.CreateScene("t");
    SceneObject* lo = s.CreateObject("min");
    SceneObject* hi = s.CreateObject("max");
    hi->transform().SetLocalPosition({4, 2, 2});
    SceneObject* tree = s.CreateObject("Tree");
    SceneObject* rock = s.CreateObject("Rock");
    rock->transform().SetLocalRotation(Math::Euler({0, 30, 0}));
    for (SceneObject* t : {tree, rock}) t->SetActive(false);

    SceneObject* o = s.CreateObject("spawner");
    // The fields below must be set before activation, because with the created timing the whole
    // grid is already made when SetActive(true) returns.
    o->SetActive(false);
    auto* g = o->AddComponent<GridBasedSpawner>();
    g->timing = timing;
    g->templates = {Ref<SceneObject>(tree), Ref<SceneObject>(rock)};
    g->gridSize = {2, 1, 2};
    g->offsetRange = offsetRange;
    g->minPos = Ref<SceneObject>(lo);
    g->maxPos = Ref<SceneObject>(hi);
    int allSpawned = 0;
    // Connected before activation for the same reason: a later connection would miss the event
    // under the created timing.
    EventConnection c = g->AllSpawned.Connect([&](frame::GridBasedSpawnerBase<SceneObject>& who) {
        EXPECT_EQ(&who, g);
        ++allSpawned;
    });
    o->SetActive(true);
    // Read between activation and the first frame, the only point where the two timings differ: 4
    // with created, 0 with firstActivated.
    if (spawnedBeforeFrame) *spawnedBeforeFrame = static_cast<int>(g->Spawned.size());
    app.Frame(0.02f);
    EXPECT_EQ(allSpawned, 1);

    std::vector<Spawn> out;
    for (const Ref<SceneObject>& r : g->Spawned) {
        EXPECT_EQ(r->transform().parent(), &o->transform());
        // These are world values. The spawner is never moved from where it was created, so they
        // can be compared directly with cell positions.
        out.push_back({r->name(), r->transform().position(), r->transform().rotation()});
    }
    return out;
}

TEST(GridBasedSpawnerTest, CellsInOrderWithoutOffsetAndTurnedByX) {
    const auto spawns = SpawnOnce(7, {0.0f, 0.0f}, GridBasedSpawner::TimingEnum::firstActivated);
    ASSERT_EQ(spawns.size(), 4u);
    // z innermost.
    const std::vector<glm::vec3> cells = {{0, 0, 0}, {0, 0, 1}, {2, 0, 0}, {2, 0, 1}};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(spawns[i].position, cells[i]);
        const glm::quat base =
            spawns[i].name == "Rock" ? Math::Euler({0, 30, 0}) : glm::quat(1, 0, 0, 0);
        // 180 degrees per unit of x: x = 2 is a full turn, the same facing.
        const glm::quat expected = base * Math::AngleAxis(180.0f * cells[i].x, {0, 1, 0});
        // A quaternion and its negative are the same rotation, hence the absolute value. At x = 2
        // the turn is 360 degrees, which gives (-1, 0, 0, 0) and a dot product of -1 with an
        // unturned Tree.
        EXPECT_NEAR(std::abs(glm::dot(spawns[i].rotation, expected)), 1.0f, 1e-5f);
        EXPECT_TRUE(spawns[i].name == "Tree" || spawns[i].name == "Rock");
    }
}

TEST(GridBasedSpawnerTest, OffsetsStayInsideTheirCellAndRepeatWithTheSeed) {
    const glm::vec2 range{0.25f, 0.5f};
    const auto a = SpawnOnce(42, range, GridBasedSpawner::TimingEnum::firstActivated);
    const auto b = SpawnOnce(42, range, GridBasedSpawner::TimingEnum::firstActivated);
    const auto other = SpawnOnce(43, range, GridBasedSpawner::TimingEnum::firstActivated);
    ASSERT_EQ(a.size(), 4u);
    const glm::vec3 cell{2, 2, 1};
    const std::vector<glm::vec3> index = {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {1, 0, 1}};
    bool differs = false;
    for (std::size_t i = 0; i < 4; ++i) {
        for (int axis = 0; axis < 3; ++axis) {
            // The range is a fraction of a cell, counted from the cell's low corner. For index 1
            // this gives x from 2 * 1.25 = 2.5 to 2 * 1.5 = 3, and z from 1.25 to 1.5.
            const float lo = cell[axis] * (index[i][axis] + range.x);
            const float hi = cell[axis] * (index[i][axis] + range.y);
            EXPECT_GE(a[i].position[axis], lo - 1e-5f);
            EXPECT_LE(a[i].position[axis], hi + 1e-5f);
        }
        EXPECT_EQ(a[i].position, b[i].position);
        EXPECT_EQ(a[i].name, b[i].name);
        // One differing position is enough. Names are left out because two seeds can easily pick
        // the same one of two templates.
        differs = differs || a[i].position != other[i].position;
    }
    EXPECT_TRUE(differs);
}

TEST(GridBasedSpawnerTest, TimingChoosesCreationOrFirstActivation) {
    // Starts at a value no spawn count can have, so the check also fails if SpawnOnce never writes
    // to it.
    int before = -1;
    SpawnOnce(1, {0, 0}, GridBasedSpawner::TimingEnum::created, &before);
    EXPECT_EQ(before, 4);
    SpawnOnce(1, {0, 0}, GridBasedSpawner::TimingEnum::firstActivated, &before);
    EXPECT_EQ(before, 0);
}

}  // namespace

}  // namespace grid_based_spawner_test
