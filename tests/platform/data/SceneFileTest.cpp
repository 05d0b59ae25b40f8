/*
 * Loads the kitchen fixture from data files and compares the live objects with the expected
 * result. SetUp registers the classes, then the data scenes, then loads Kitchen, and each test
 * inspects that freshly built scene. References are compared by address, call lists by invoking
 * them and reading the stations they change, and hooks by the recorded lines. The last tests
 * follow prefab overrides through nested instances and check that a template stays apart from the
 * loaded scenes until it is instantiated.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Application.h"
#include "platform/core/Transform.h"
#include "platform/data/DataScenes.h"
#include "platform/data/DataTestTypes.h"
#include "platform/data/PrefabLibrary.h"

namespace scene_file_test {

using namespace bistro::platform;
using namespace bistro::test;

namespace {

// The kitchen fixture: a scene with forward and backward references, call lists, two
// instances of a prefab that nests another prefab, and a template reference.
struct SceneFileTest : ::testing::Test {
    // The order matters: classes first, then the scenes that use them, then the load. A failed
    // ASSERT here keeps the test body from running, so the tests can use scene without checking
    // it.
    void SetUp() override {
        RegisterDataTestTypes();
        Status st = RegisterDataScenes(app);
        ASSERT_TRUE(st.ok()) << st.error();
        ASSERT_TRUE(app.LoadScene("Kitchen"));
        scene = app.activeScene();
        ASSERT_NE(scene, nullptr);
    }
    SceneObject& Root(const std::string& name) {
        SceneObject* o = RootNamed(*scene, name);
        // ASSERT_NE works only in functions that return void, so EXPECT_NE is used and prints the
        // name that was not found.
        EXPECT_NE(o, nullptr) << name;
        return *o;
    }
    static SceneObject& Child(const SceneObject& o, const std::string& name) {
        SceneObject* c = ChildNamed(o, name);
        EXPECT_NE(c, nullptr) << name;
        return *c;
    }
    // Only for objects known to carry a DtStation, since the result of GetComponent is
    // dereferenced directly.
    static DtStation& Station(const SceneObject& o) { return *o.GetComponent<DtStation>(); }

    Application app{DataConfig(FixtureData("kitchen"))};
    // Borrowed from app, which holds the scene; it is valid only while Kitchen stays loaded.
    Scene* scene = nullptr;
};

TEST_F(SceneFileTest, BuildsTheTreeWithPropertiesFieldsAndReferences) {
    EXPECT_EQ(app.sceneNames(), (std::vector<std::string>{"Boot", "Kitchen"}));
    // Build indices count from 0 in the order of sceneNames: Boot is 0 and Kitchen is 1.
    EXPECT_EQ(scene->buildIndex(), 1);
    std::vector<std::string> roots;
    for (SceneObject* o : scene->RootObjects()) roots.push_back(o->name());
    EXPECT_EQ(roots, (std::vector<std::string>{"Counter", "Stove", "Pad1", "Pad2", "Pool"}));

    SceneObject& counter = Root("Counter");
    SceneObject& stove = Root("Stove");
    SceneObject& shelf = Child(counter, "Shelf");
    EXPECT_EQ(counter.tag, "Counter");
    EXPECT_EQ(counter.layer, 3);
    EXPECT_FALSE(shelf.activeSelf());
    EXPECT_FALSE(Station(shelf).enabled());
    EXPECT_EQ(shelf.transform().localPosition(), glm::vec3(0, 2, 0));
    EXPECT_EQ(stove.transform().localPosition(), glm::vec3(1, 0, 2));
    // The dot product of two equal unit quaternions is 1. There is no abs here, so the negated
    // quaternion would fail although it is the same rotation.
    EXPECT_NEAR(glm::dot(stove.transform().localRotation(), Math::Euler({0, 90, 0})), 1.0f, 1e-5f);
    EXPECT_EQ(stove.transform().localScale(), glm::vec3(2));

    DtStation& c = Station(counter);
    EXPECT_EQ(c.capacity, 4);
    // Counter comes before Stove among the roots, so this reference can be resolved only once
    // later objects exist too.
    EXPECT_EQ(c.next.Get(), &Station(stove));  // forward
    EXPECT_EQ(Station(stove).next.Get(), &c);  // backward
    EXPECT_EQ(c.spot.Get(), &shelf);
    EXPECT_FLOAT_EQ(c.tuning.speed, 2.5f);
    EXPECT_EQ(c.tuning.steps, 0);
    ASSERT_NE(c.item, nullptr);
    // The field must hold the very asset the application lists, not a second one with equal
    // contents.
    EXPECT_EQ(c.item, app.assets().Find("Tomato"));
    EXPECT_EQ(c.item->title, "Tomato");
    EXPECT_FLOAT_EQ(Station(stove).duration, 2.5f);
}

TEST_F(SceneFileTest, CallListsCallTheWiredMethods) {
    DtStation& counter = Station(Root("Counter"));
    DtStation& stove = Station(Root("Stove"));
    counter.onDone.Invoke();
    counter.onDone.Invoke();
    // Add accumulates, so a total of 6 after two invocations means that each of them added 3.
    EXPECT_EQ(stove.added, 6);
    counter.onToggle.Invoke(true);
    EXPECT_TRUE(stove.lit);
    // The value passed to Invoke reaches SetLit; with a fixed argument one of the two checks would
    // fail.
    counter.onToggle.Invoke(false);
    EXPECT_FALSE(stove.lit);
}

TEST_F(SceneFileTest, ObjectArgumentsReachOnlyMethodsOfTheirClass) {
    DtStation& counter = Station(Root("Counter"));
    DtStation& stove = Station(Root("Stove"));
    counter.onVisit.Invoke(&counter);
    counter.onVisit.Invoke(nullptr);  // no visitor: not the method's to handle
    SceneObject& other = *scene->CreateObject("Other");
    counter.onVisit.Invoke(other.AddComponent<DtPool>());  // a pool is no station
    // ElementsAre demands exactly one entry, so the null and the pool must both have been dropped
    // before Greet, which would dereference them.
    EXPECT_THAT(stove.greeted, ::testing::ElementsAre("Counter"));
}

TEST_F(SceneFileTest, HooksRunInFileOrderParentsBeforeChildrenAndNeverOnTemplates) {
    // The inactive shelf stays silent; the pool's template of Crate adds no Crate lines.
    const std::vector<std::string> pairs = {"Counter", "Stove", "Pad1", "PriceSign",
                                            "Crate",   "Pad2",  "Sign", "Crate"};
    std::vector<std::string> expected;
    for (const auto& n : pairs) {
        // Created and enabled come as a pair for one object before the next object gets its turn.
        expected.push_back(n + ".created");
        expected.push_back(n + ".enabled");
    }
    // The "first" lines form a second pass: 8 names give 16 lines and then 8 more. They are
    // already there after LoadScene, with no Frame call, whereas an instantiated copy waits for
    // the next frame.
    for (const auto& n : pairs) expected.push_back(n + ".first");
    EXPECT_EQ(HookLines(app), expected);
}

TEST_F(SceneFileTest, PrefabInstancesTakeOverridesAndKeepTheirOwnReferences) {
    SceneObject& pad1 = Root("Pad1");
    SceneObject& pad2 = Root("Pad2");
    // Both signs come from the same prefab child; the scene has renamed the one under Pad1, and
    // references to it must still hold.
    SceneObject& sign1 = Child(pad1, "PriceSign");
    SceneObject& sign2 = Child(pad2, "Sign");
    EXPECT_EQ(pad1.transform().localPosition(), glm::vec3(3, 0, 0));
    EXPECT_EQ(Station(pad1).capacity, 5);
    EXPECT_EQ(Station(sign1).capacity, 9);  // overridden by the scene
    EXPECT_EQ(Station(sign1).labels, (std::vector<std::string>{"price"}));  // kept from the prefab
    EXPECT_EQ(Station(sign2).capacity, 1);
    // Each instance's references point at its own objects.
    EXPECT_EQ(Station(pad1).spot.Get(), &sign1);
    EXPECT_EQ(Station(pad2).spot.Get(), &sign2);

    SceneObject& crate1 = Child(pad1, "Crate");
    SceneObject& crate2 = Child(pad2, "Crate");
    // The reference starts in the outer prefab and ends inside the nested one, so it has to find
    // the crate of its own pad.
    EXPECT_EQ(Station(pad1).next.Get(), &Station(crate1));
    EXPECT_EQ(crate1.transform().localPosition(), glm::vec3(0, 0, 1));
    EXPECT_EQ(Station(crate1).capacity, 7);  // the outer prefab's override of the nested one
    // A crate that refers to itself must refer to the instance, not to the template or the other
    // crate.
    EXPECT_EQ(Station(crate1).next.Get(), &Station(crate1));
    EXPECT_EQ(Station(crate1).spot.Get(), &Child(crate1, "Lid"));
    // Three levels meet here. The lid is active in the Crate template, the outer prefab turns it
    // off, and the scene turns it on again for Pad1 only, so the outermost override wins.
    EXPECT_TRUE(Child(crate1, "Lid").activeSelf());   // the scene overrides the outer prefab
    EXPECT_FALSE(Child(crate2, "Lid").activeSelf());  // the outer prefab's own override
    // "pad1/crate" reaches inside the instance.
    EXPECT_EQ(Root("Pool").GetComponent<DtPool>()->station.Get(), &Station(crate1));
}

TEST_F(SceneFileTest, TemplateReferenceIsAHiddenCopyThatInstantiateClones) {
    SceneObject* tmpl = Root("Pool").GetComponent<DtPool>()->prefab.Get();
    ASSERT_NE(tmpl, nullptr);
    EXPECT_EQ(tmpl->name(), "Crate");
    // The template lives in a scene that is never activated, which is why its station has not been
    // created and has written no hook lines.
    EXPECT_FALSE(tmpl->scene().isActivated());
    for (Scene* s : app.loadedScenes()) EXPECT_NE(&tmpl->scene(), s);
    EXPECT_FALSE(Station(*tmpl).wasCreated());
    // Built once: the asset that names the same prefab gets the same template.
    EXPECT_EQ(app.assets().Load<DtItem>("Tomato")->visual.Get(), tmpl);
    EXPECT_EQ(PrefabLibrary::Of(app).Template("Crate"), tmpl);

    // Drops the lines written while the scene loaded, leaving only those of the copy.
    app.State<DtHooks>().lines.clear();
    SceneObject* copy = app.Instantiate(*tmpl);
    ASSERT_NE(copy, nullptr);
    // With no parent given, the copy goes to the active scene and not to the template's own.
    EXPECT_EQ(&copy->scene(), scene);
    SceneObject& lid = Child(*copy, "Lid");
    EXPECT_EQ(Station(*copy).spot.Get(), &lid);
    EXPECT_EQ(Station(*copy).next.Get(), &Station(*copy));
    EXPECT_EQ(HookLines(app), (std::vector<std::string>{"Crate.created", "Crate.enabled"}));
    // The copied call list targets the copy's lid, not the template's.
    Station(*copy).onDone.Invoke();
    // Both lids are checked: a call still aimed at the template would leave this one alone and
    // switch off the other, changing every later copy.
    EXPECT_FALSE(lid.activeSelf());
    EXPECT_TRUE(ChildNamed(*tmpl, "Lid")->activeSelf());
}

}  // namespace

}  // namespace scene_file_test
