/*
 * Checks how the three formations turn a slot index into a position: a grid computes it, a marker
 * list looks it up and a combination hands it to one of its member formations. The position tests
 * build objects in a fresh scene, set the component's fields in the creation callback and compare
 * local or world positions with hand-worked numbers. The fields must be set in that callback,
 * because a grid keeps values derived from them until Init runs again. The last test calls the
 * data rules on bare components without a scene.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "items/Formation_Combination.h"
#include "items/Formation_Grid.h"
#include "items/Formation_Transform.h"
#include "items/ItemsClasses.h"
#include "platform/core/Application.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"

namespace formation_test {

using namespace bistro;
using namespace bistro::platform;
using namespace bistro::items;

namespace {

void ExpectNear(glm::vec3 actual, glm::vec3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

struct FormationTest : ::testing::Test {
    Application app;
    Scene& scene = app.CreateScene("t");
    FormationTest() { RegisterItemsClasses(); }

    // Puts the grid on the given object, or on a new one when none is given, so the combination
    // test can use objects it has already positioned.
    Formation_Grid* Grid(int x, int y, glm::vec3 cell, bool centerX, SceneObject* on = nullptr) {
        SceneObject* o = on ? on : scene.CreateObject("grid");
        return o->AddComponentWith<Formation_Grid>([&](Formation_Grid& g) {
            g.gridSize = {x, y};
            g.cellSize = cell;
            g.centerX = centerX;
        });
    }
};

TEST_F(FormationTest, GridCentreXFillsFromTheMiddleColumnAndStacksLayers) {
    // 3 x 2, cells 1 wide, 0.5 high, 2 deep: centre (1, 0.5).
    Formation_Grid* g = Grid(3, 2, {1.0f, 0.5f, 2.0f}, true);
    // Index 13 with 6 slots per layer is layer 2 (y = 2 * 0.5), remainder 1. That remainder is row
    // 0 (z = (0 - 0.5) * 2 = -1) and one step right of the middle, column 2 (x = 2 - 1 = 1).
    struct Case {
        int index;
        glm::vec3 local;
    } cases[] = {
        {0, {0, 0, -1}},      // column 1 (middle), row 0
        {1, {1, 0, -1}},      // column 2
        {2, {-1, 0, -1}},     // wraps to column 0
        {3, {0, 0, 1}},       // second row, middle again
        {5, {-1, 0, 1}},      // its last slot
        {6, {0, 0.5f, -1}},   // the second layer starts in the middle
        {13, {1, 1.0f, -1}},  // third layer, column 2
    };
    for (const Case& c : cases) {
        ExpectNear(g->GetLocalPosition(c.index), c.local,
                   ("index " + std::to_string(c.index)).c_str());
    }
}

TEST_F(FormationTest, GridCentreXWithAnEvenColumnCountStartsLeftOfTheMiddle) {
    Formation_Grid* g = Grid(4, 1, glm::vec3(1.0f), true);  // centre 1.5: columns 1, 2, 3, 0
    // x is the column minus the centre: 1 - 1.5 = -0.5 for the first slot, and the wrapped column
    // 0 comes last at -1.5.
    const float x[] = {-0.5f, 0.5f, 1.5f, -1.5f};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(g->GetLocalPosition(i).x, x[i], 1e-5f) << i;
}

TEST_F(FormationTest, GridWithoutCentreXFillsLeftToRightAndFollowsItsTransform) {
    Formation_Grid* g = Grid(2, 1, {1.0f, 1.0f, 1.0f}, false);
    ExpectNear(g->GetLocalPosition(0), {-0.5f, 0, 0}, "0");
    ExpectNear(g->GetLocalPosition(1), {0.5f, 0, 0}, "1");
    // Two slots fill the layer, so index 2 is back at the first column, one cell height up.
    ExpectNear(g->GetLocalPosition(2), {-0.5f, 1, 0}, "2");

    // Scale applies first, then rotation, then position: slot 1's local (0.5, 0, 0) doubles to (1,
    // 0, 0), turns to (0, 0, -1) and moves to (10, 0, -1).
    g->transform().SetPosition({10, 0, 0});
    g->transform().SetRotation(Math::Euler({0, 90, 0}));
    g->transform().SetLocalScale(glm::vec3(2.0f));
    // Local +x turns to world -z under a quarter turn about y.
    ExpectNear(g->GetWorldPosition(1), {10, 0, -1}, "world");
    const glm::quat r = g->GetWorldRotation(5);
    EXPECT_NEAR(glm::dot(r, Math::Euler({0, 90, 0})), 1.0f, 1e-5f) << "the formation's own way";
}

TEST_F(FormationTest, GridSizeChangedAtRunTimeNeedsInit) {
    Formation_Grid* g = Grid(3, 1, glm::vec3(1.0f), false);
    ExpectNear(g->GetLocalPosition(0), {-1, 0, 0}, "created with 3 columns");
    // Writing the field alone moves nothing: the centre stays (3 - 1) / 2 = 1, so slot 0 stays at
    // -1. Init works it out again as 0 for one column.
    g->gridSize = {1, 1};
    ExpectNear(g->GetLocalPosition(0), {-1, 0, 0}, "the derived values are kept");
    g->Init();
    ExpectNear(g->GetLocalPosition(0), {0, 0, 0}, "after Init");
    EXPECT_EQ(g->countInLayer, 1);
}

TEST_F(FormationTest, TransformFormationCyclesThroughItsMarkers) {
    SceneObject* o = scene.CreateObject("markers");
    o->transform().SetPosition({0, 0, 5});
    SceneObject* a = scene.CreateObject("a");
    SceneObject* b = scene.CreateObject("b");
    a->transform().SetParent(&o->transform());
    b->transform().SetParent(&o->transform());
    a->transform().SetLocalPosition({1, 0, 0});
    b->transform().SetLocalPosition({0, 2, 0});
    b->transform().SetRotation(Math::Euler({0, 45, 0}));
    auto* f = o->AddComponentWith<Formation_Transform>([&](Formation_Transform& t) {
        t.positions = {Ref<SceneObject>(a), Ref<SceneObject>(b)};
    });
    // The index wraps by the number of markers: 3 % 2 = 1 and 2 % 2 = 0.
    ExpectNear(f->GetLocalPosition(0), {1, 0, 0}, "0");
    ExpectNear(f->GetLocalPosition(3), {0, 2, 0}, "3 = marker 1");
    ExpectNear(f->GetWorldPosition(2), {1, 0, 5}, "world of 2 = marker 0");
    // With the flag off, marker 1's 45 degrees are ignored and the formation's own rotation, here
    // none, comes back.
    EXPECT_NEAR(glm::dot(f->GetWorldRotation(1), glm::quat(1, 0, 0, 0)), 1.0f, 1e-5f);
    f->usePositionsAsRotations = true;
    // The absolute value is needed because q and -q are the same rotation, so a dot product of -1
    // is a match too.
    EXPECT_NEAR(std::abs(glm::dot(f->GetWorldRotation(1), Math::Euler({0, 45, 0}))), 1.0f, 1e-5f);
}

TEST_F(FormationTest, CombinationWalksItsEntriesAndOverflowsIntoTheLast) {
    SceneObject* root = scene.CreateObject("combo");
    root->transform().SetPosition({0, 0, 10});
    SceneObject* left = scene.CreateObject("left");
    SceneObject* right = scene.CreateObject("right");
    left->transform().SetPosition({-5, 0, 10});
    right->transform().SetPosition({5, 0, 10});
    // Both stack upwards one unit per slot.
    Formation_Grid* first = Grid(1, 1, glm::vec3(1.0f), false, left);
    Formation_Grid* second = Grid(1, 1, glm::vec3(1.0f), false, right);
    auto* combo = root->AddComponentWith<Formation_Combination>([&](Formation_Combination& c) {
        // Entries are walked in order, each taking its count off the index: index 4 skips the
        // first 2 and becomes slot 2 of the second. Past the total of 5 the last entry simply goes
        // on, 6 - 2 = 4, so its grid stacks beyond the 3 given here.
        c.formationInfos = {{Ref<Formation>(first), 2}, {Ref<Formation>(second), 3}};
    });
    struct Case {
        int index;
        glm::vec3 local;  // in the combination's space
    } cases[] = {
        {0, {-5, 0, 0}}, {1, {-5, 1, 0}},  // first formation, slots 0 and 1
        {2, {5, 0, 0}},  {4, {5, 2, 0}},   // index 4 is slot 2 of the second
        {5, {5, 3, 0}},  {6, {5, 4, 0}},   // overflow: index 6 is slot 4 of the second
    };
    for (const Case& c : cases) {
        ExpectNear(combo->GetLocalPosition(c.index), c.local,
                   ("index " + std::to_string(c.index)).c_str());
    }
    ExpectNear(combo->GetWorldPosition(4), {5, 2, 10}, "world");
}

TEST_F(FormationTest, DataRulesRejectShapesWithoutSlots) {
    const ClassInfo* grid = ClassRegistry::Global().Of<Formation_Grid>();
    const ClassInfo* markers = ClassRegistry::Global().Of<Formation_Transform>();
    ASSERT_TRUE(grid && markers);
    Formation_Grid g;
    Formation_Transform t;
    // The object travels as a void pointer, so it must really be of the class that c describes. A
    // failing rule adds its field name and message to the result; an empty result means valid
    // data.
    auto failing = [](const ClassInfo* c, const void* obj) {
        std::vector<std::string> out;
        for (const RuleInfo& r : c->rules) {
            if (!r.check(obj)) out.push_back(r.field + " " + r.message);
        }
        return out;
    };
    EXPECT_TRUE(failing(grid, &g).empty());
    // One zero is enough to fail: 3 x 0 leaves a layer with no slots.
    g.gridSize = {3, 0};
    EXPECT_EQ(failing(grid, &g), std::vector<std::string>{"gridSize must be at least 1 x 1"});
    EXPECT_EQ(failing(markers, &t),
              std::vector<std::string>{"positions must hold at least one position"});
}

}  // namespace

}  // namespace formation_test
