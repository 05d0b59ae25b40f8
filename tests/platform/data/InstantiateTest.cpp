/*
 * Checks what Application::Instantiate makes of an object tree built in code: which values are
 * copied, which references move to the copy, and which hooks run when. Other tests cover a
 * component class that is not registered, placement under a parent and the scene the copy lands
 * in. The two tests that look at hooks clear the recorded lines first, so that those of the
 * original do not mix with those of the copy.
 */
#include <gtest/gtest.h>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/data/DataTestTypes.h"

namespace instantiate_test {

using namespace bistro::platform;
using namespace bistro::test;
using Lines = std::vector<std::string>;

namespace {

struct InstantiateTest : ::testing::Test {
    // Runs after app and scene are constructed but before the test body, so the classes are
    // registered before anything is instantiated.
    void SetUp() override { RegisterDataTestTypes(); }
    Application app{DataConfig({})};
    // Must stay below app: members are initialised in declaration order, and this initialiser
    // calls app.
    Scene& scene = app.CreateScene("t");
};

// Builds a call on the object itself, by method name, and not on one of its components. The target
// is held as a Ref, which Instantiate has to redirect like any other reference inside the tree.
WiredCall SetActiveCall(SceneObject& target, bool on) {
    WiredCall c;
    c.object = Ref<SceneObject>(&target);
    c.objectMethod = "SetActive";
    c.arg = on;
    c.hasArg = true;
    return c;
}

TEST_F(InstantiateTest, CopiesTheTreeRemappingInnerReferencesAndKeepingOuterOnes) {
    DtItem& soup = app.assets().Create<DtItem>("Soup");
    SceneObject* outside = scene.CreateObject("Outside");
    auto* outer = outside->AddComponent<DtStation>();

    SceneObject* machine = scene.CreateObject("Machine");
    machine->layer = 2;
    machine->tag = "Machines";
    machine->transform().SetLocalPosition({1, 2, 3});
    SceneObject* slot = scene.CreateObject("Slot", &machine->transform());
    slot->transform().SetLocalScale({2, 2, 2});
    auto* slotStation = slot->AddComponent<DtStation>();
    slotStation->SetEnabled(false);
    // The component is disabled and the object is inactive, so the copy can be checked for both
    // flags separately.
    slot->SetActive(false);
    auto* s = machine->AddComponent<DtStation>();
    s->capacity = 6;
    s->labels = {"a", "b"};
    s->spot = Ref<SceneObject>(slot);
    s->next = Ref<DtStation>(outer);
    s->item = &soup;
    s->onDone.calls.push_back(SetActiveCall(*slot, true));
    // Lets the originals finish their first activation. Without this frame, their "first" lines
    // would turn up after the later Frame call and spoil the exact comparison.
    app.Frame(0.02f);
    app.State<DtHooks>().lines.clear();

    SceneObject* copy = app.Instantiate(*machine);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Machine");
    EXPECT_EQ(copy->layer, 2);
    EXPECT_EQ(copy->tag, "Machines");
    EXPECT_EQ(copy->transform().localPosition(), glm::vec3(1, 2, 3));
    SceneObject* slotCopy = ChildNamed(*copy, "Slot");
    ASSERT_NE(slotCopy, nullptr);
    // Guards against a copy whose child is still the original slot; the checks below would pass on
    // that too.
    ASSERT_NE(slotCopy, slot);
    EXPECT_FALSE(slotCopy->activeSelf());
    EXPECT_EQ(slotCopy->transform().localScale(), glm::vec3(2));
    EXPECT_FALSE(slotCopy->GetComponent<DtStation>()->enabled());

    auto* c = copy->GetComponent<DtStation>();
    EXPECT_EQ(c->capacity, 6);
    EXPECT_EQ(c->labels, (Lines{"a", "b"}));
    EXPECT_EQ(c->spot.Get(), slotCopy);  // inside the tree: the copy
    EXPECT_EQ(c->next.Get(), outer);     // outside: kept
    // Assets are shared, not cloned: both stations point at the same soup.
    EXPECT_EQ(c->item, &soup);
    // Hooks as for a new active object: the inactive child waits for its activation.
    EXPECT_EQ(HookLines(app), (Lines{"Machine.created", "Machine.enabled"}));
    app.Frame(0.02f);
    EXPECT_EQ(HookLines(app), (Lines{"Machine.created", "Machine.enabled", "Machine.first"}));
    // Runs the copied call list. The copy's slot turns active and the original stays inactive,
    // which shows that the call's target was remapped along with the fields.
    c->onDone.Invoke();
    EXPECT_TRUE(slotCopy->activeSelf());
    EXPECT_FALSE(slot->activeSelf());
}

TEST_F(InstantiateTest, AnInactiveOriginalGivesAnInactiveCopyWithoutHooks) {
    SceneObject* o = scene.CreateObject("Sleeper");
    o->AddComponent<DtStation>();
    o->SetActive(false);
    // Sleeper was still active when its station was added, so lines of the original are dropped
    // before the copy is made.
    app.State<DtHooks>().lines.clear();
    SceneObject* copy = app.Instantiate(*o);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_TRUE(HookLines(app).empty());
    copy->SetActive(true);
    // Both hooks run inside SetActive, with no frame in between; "first" is absent because it
    // waits for the next Frame.
    EXPECT_EQ(HookLines(app), (Lines{"Sleeper.created", "Sleeper.enabled"}));
}

TEST_F(InstantiateTest, AnUnregisteredComponentIsSkippedWithOneError) {
    SceneObject* o = scene.CreateObject("Mixed");
    o->AddComponent<DtUnregistered>();
    o->AddComponent<DtStation>()->capacity = 4;
    // Starts after the original is built, so the count of one error covers the copying alone.
    ScopedLogCapture log;
    SceneObject* copy = app.Instantiate(*o);
    EXPECT_EQ(copy->GetComponent<DtUnregistered>(), nullptr);
    // The station was added after the unregistered component, so its copied capacity shows that
    // copying goes on past the skipped one.
    EXPECT_EQ(copy->GetComponent<DtStation>()->capacity, 4);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "DtUnregistered"));
}

TEST_F(InstantiateTest, PlacesTheCopyUnderItsParent) {
    SceneObject* holder = scene.CreateObject("Holder");
    holder->transform().SetLocalPosition({5, 0, 0});
    SceneObject* original = scene.CreateObject("Box", &holder->transform());
    original->transform().SetLocalPosition({1, 0, 0});
    SceneObject* parent = scene.CreateObject("Parent");
    parent->transform().SetLocalPosition({0, 10, 0});
    parent->transform().SetLocalScale({2, 2, 2});

    // With false the local position is kept as it is: (1, 0, 0) under the new parent, wherever
    // that puts the copy in the world.
    SceneObject* local = app.Instantiate(*original, &parent->transform(), false);
    EXPECT_EQ(local->transform().parent(), &parent->transform());
    EXPECT_EQ(local->transform().localPosition(), glm::vec3(1, 0, 0));

    // With true the world position is kept: 5 from Holder plus 1 gives (6, 0, 0). Under a parent
    // at (0, 10, 0) with scale 2 that means a local position of (3, -5, 0).
    SceneObject* world = app.Instantiate(*original, &parent->transform(), true);
    const glm::vec3 wp = world->transform().position();
    EXPECT_NEAR(glm::distance(wp, glm::vec3(6, 0, 0)), 0.0f, 1e-5f);

    const glm::quat turn = Math::Euler({0, 90, 0});
    // Position and rotation given explicitly are in world space, even though a parent is passed
    // too.
    SceneObject* placed =
        app.Instantiate(*original, glm::vec3(0, 0, 7), turn, &parent->transform());
    EXPECT_EQ(placed->transform().parent(), &parent->transform());
    EXPECT_NEAR(glm::distance(placed->transform().position(), glm::vec3(0, 0, 7)), 0.0f, 1e-5f);
    // A quaternion and its negative describe the same rotation, so the sign of the dot product is
    // ignored.
    EXPECT_NEAR(std::abs(glm::dot(placed->transform().rotation(), turn)), 1.0f, 1e-5f);
}

TEST_F(InstantiateTest, GoesIntoTheParentsScene) {
    Scene& other = app.CreateScene("other");  // now the active scene
    SceneObject* parent = scene.CreateObject("Parent");
    SceneObject* original = other.CreateObject("Box");
    // The parent decides: the copy joins its scene although both the original and the active scene
    // are the other one.
    EXPECT_EQ(&app.Instantiate(*original, &parent->transform())->scene(), &scene);
    EXPECT_EQ(&app.Instantiate(*original)->scene(), &other);
}

}  // namespace

}  // namespace instantiate_test
