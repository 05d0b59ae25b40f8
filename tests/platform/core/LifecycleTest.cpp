/*
 * Checks the order in which components hear about creation, enabling, first activation, ticks,
 * pausing, quitting and destruction, and how scene loads fit around that. Recorder components
 * write one line per notification into a shared journal, and the tests compare its lines after
 * driving the application by hand through frames, loads and activation changes. Journal lines pile
 * up from the moment a component is added, so tests interested in a later stage clear it first.
 * Frame times matter too: a zero-length frame ticks without a physics step.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "support/Recorder.h"

namespace lifecycle_test {

using namespace bistro::platform;
using bistro::test::Journal;
using bistro::test::Recorder;
using bistro::test::TickingRecorder;
using Lines = std::vector<std::string>;

namespace {

// Sorts ahead of a plain Recorder, so a scene can create it second and still see it notified
// first.
class EarlyRecorder : public Recorder {
public:
    static constexpr int kExecutionOrder = -3000;
    using Recorder::Recorder;
};

struct Late : TickingRecorder {
    static constexpr int kExecutionOrder = 100;
    using TickingRecorder::TickingRecorder;
};
struct Early : TickingRecorder {
    static constexpr int kExecutionOrder = -3000;
    using TickingRecorder::TickingRecorder;
};

struct LifecycleTest : ::testing::Test {
    Journal j;  // outlives app: the app's teardown still reports to it
    Application app;
};

TEST_F(LifecycleTest, ActiveObjectRunsCreatedEnabledAtOnceAndFirstBeforeTicking) {
    Scene& s = app.CreateScene("t");
    SceneObject* o = s.CreateObject("a");
    o->AddComponent<TickingRecorder>(&j, "a");
    EXPECT_EQ(j.lines, (Lines{"a.created", "a.enabled"}));
    // 0.02 s is enough for one physics step, which is why a.physics shows up between first
    // activation and update.
    app.Frame(0.02f);
    EXPECT_EQ(j.lines,
              (Lines{"a.created", "a.enabled", "a.first", "a.physics", "a.update", "a.late"}));
}

TEST_F(LifecycleTest, InactiveObjectDefersCreatedUntilFirstActivation) {
    Scene& s = app.CreateScene("t");
    SceneObject* parent = s.CreateObject("p");
    parent->SetActive(false);
    SceneObject* child = s.CreateObject("c", &parent->transform());
    child->AddComponent<Recorder>(&j, "c");
    app.Frame(0.01f);
    EXPECT_TRUE(j.lines.empty());
    // Activating the parent reaches the child, whose own active flag was never off, and only now
    // does its created notification run.
    parent->SetActive(true);
    EXPECT_EQ(j.lines, (Lines{"c.created", "c.enabled"}));
    // Toggled before any frame has run with the child active: created must not repeat, and first
    // activation is still owed, so it comes after the second enable.
    parent->SetActive(false);
    parent->SetActive(true);
    app.Frame(0.01f);
    EXPECT_EQ(j.lines, (Lines{"c.created", "c.enabled", "c.disabled", "c.enabled", "c.first"}));
}

TEST_F(LifecycleTest, EnableNotificationsOnlyOnChange) {
    Scene& s = app.CreateScene("t");
    SceneObject* o = s.CreateObject("a");
    auto* r = o->AddComponent<Recorder>(&j, "a");
    // Drops the created and enabled lines from AddComponent, leaving the changes below to be
    // judged alone.
    j.Clear();
    r->SetEnabled(true);  // no change
    o->SetActive(true);   // no change
    r->SetEnabled(false);
    o->SetActive(false);  // component already disabled: nothing
    r->SetEnabled(true);  // object inactive: nothing yet
    // Both flags are on again only here, so this call gives the second line; the first came from
    // disabling the component while its object was active.
    o->SetActive(true);
    EXPECT_EQ(j.lines, (Lines{"a.disabled", "a.enabled"}));
}

TEST_F(LifecycleTest, FirstActivatedWaitsForTheComponentToBeEnabled) {
    Scene& s = app.CreateScene("t");
    SceneObject* o = s.CreateObject("a");
    auto* r = o->AddComponent<TickingRecorder>(&j, "a");
    r->SetEnabled(false);
    // The component is disabled for this whole frame, so it gets neither its first activation nor
    // a tick.
    app.Frame(0.0f);
    r->SetEnabled(true);
    app.Frame(0.0f);
    EXPECT_EQ(j.lines, (Lines{"a.created", "a.enabled", "a.disabled", "a.enabled", "a.first",
                              "a.update", "a.late"}));  // no physics step: no game time passed
}

TEST_F(LifecycleTest, DestroyIsDeferredToEndOfFrameAndHandlesEmpty) {
    Scene& s = app.CreateScene("t");
    SceneObject* o = s.CreateObject("a");
    SceneObject* child = s.CreateObject("b", &o->transform());
    auto* r = o->AddComponent<TickingRecorder>(&j, "a");
    child->AddComponent<Recorder>(&j, "b");
    Ref<SceneObject> ref(o);
    Ref<Recorder> cref(r);
    struct Killer : Component {
        SceneObject* victim = nullptr;
        void Update() override {
            // Runs in the middle of the update phase. The victim's late tick still follows, which
            // shows that the destroy waits for the end of the frame.
            app().Destroy(victim);
            // The object is gone once this frame ends, so the pointer must not be used by a later
            // update.
            victim = nullptr;
        }
    };
    s.CreateObject("k")->AddComponent<Killer>()->victim = o;
    app.Frame(0.02f);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(cref);
    // The victim still ticked in the frame it was destroyed in, then was disabled and destroyed.
    Lines expected{"a.created",  "a.enabled",   "b.created",  "b.enabled", "a.first",
                   "b.first",    "a.physics",   "a.update",   "a.late",    "a.disabled",
                   "b.disabled", "a.destroyed", "b.destroyed"};
    // Teardown goes in two passes over the hierarchy, parent before child: both components are
    // disabled before either is destroyed.
    EXPECT_EQ(j.lines, expected);
    // The child went with its parent, leaving just the object that holds the Killer.
    EXPECT_EQ(s.objectCount(), 1u);
}

TEST_F(LifecycleTest, DestroyedRunsOnlyIfCreatedRan) {
    Scene& s = app.CreateScene("t");
    SceneObject* o = s.CreateObject("a");
    o->SetActive(false);
    // Added while the object is inactive, so created never runs and its counterpart, destroyed,
    // has to stay silent as well.
    o->AddComponent<Recorder>(&j, "a");
    app.Destroy(o);
    EXPECT_TRUE(j.lines.empty());
}

TEST_F(LifecycleTest, TicksFollowExecutionOrderThenCreationOrder) {
    Scene& s = app.CreateScene("t");
    s.CreateObject("1")->AddComponent<Late>(&j, "late");
    s.CreateObject("2")->AddComponent<TickingRecorder>(&j, "mid1");
    s.CreateObject("3")->AddComponent<Early>(&j, "early");
    s.CreateObject("4")->AddComponent<TickingRecorder>(&j, "mid2");
    app.Frame(0.0f);  // no physics step
    // The first frame also logged first activations; clearing leaves the second frame as pure
    // ticks.
    j.Clear();
    app.Frame(0.0f);
    // The late component was created first yet ticks last, and mid1 beats mid2 by creation since
    // their orders tie. A phase finishes for all four before the next one starts.
    EXPECT_EQ(j.lines, (Lines{"early.update", "mid1.update", "mid2.update", "late.update",
                              "early.late", "mid1.late", "mid2.late", "late.late"}));
}

// Components that join, leave and come back between frames still tick in execution order,
// then creation order: one enabled again goes back to its place, not to the end.
TEST_F(LifecycleTest, TicksKeepTheirOrderAsComponentsComeAndGo) {
    Scene& s = app.CreateScene("t");
    s.CreateObject("1")->AddComponent<TickingRecorder>(&j, "mid1");
    Component* late = s.CreateObject("2")->AddComponent<Late>(&j, "late");
    SceneObject* gone = s.CreateObject("3");
    gone->AddComponent<TickingRecorder>(&j, "gone");
    Component* mid2 = s.CreateObject("4")->AddComponent<TickingRecorder>(&j, "mid2");
    app.Frame(0.0f);
    mid2->SetEnabled(false);
    app.Destroy(gone);
    // Runs with mid2 disabled and one object destroyed, so a frame really ticks without them
    // before anything comes back.
    app.Frame(0.0f);
    s.CreateObject("5")->AddComponent<Early>(&j, "early");
    s.CreateObject("6")->AddComponent<TickingRecorder>(&j, "mid3");
    // By now mid3 has joined. Appending mid2 on enable would put it after mid3, but it was created
    // earlier and must tick before it.
    mid2->SetEnabled(true);
    // Off and on again with no frame between: late must keep its place behind the newcomers, whose
    // execution orders are lower.
    late->SetEnabled(false);
    late->SetEnabled(true);
    app.Frame(0.0f);  // the new ones have their first activation
    j.Clear();
    app.Frame(0.0f);
    EXPECT_EQ(j.lines,
              (Lines{"early.update", "mid1.update", "mid2.update", "mid3.update", "late.update",
                     "early.late", "mid1.late", "mid2.late", "mid3.late", "late.late"}));
}

TEST_F(LifecycleTest, SceneLoadRunsCreatedEnabledInOrderThenHooksThenFirst) {
    app.AddStartHook([this] { j.Add("hook"); });
    app.RegisterScene("boot", [this](Scene& s) {
        s.CreateObject("x")->AddComponent<Recorder>(&j, "x");
        s.CreateObject("y")->AddComponent<EarlyRecorder>(&j, "y");
        SceneObject* off = s.CreateObject("off");
        // Switched off before its component is added, so the load must leave it out of every line
        // below.
        off->SetActive(false);
        off->AddComponent<Recorder>(&j, "off");
        return Status::Ok();
    });
    ASSERT_TRUE(app.LoadScene("boot"));
    // Order -3000 puts y ahead of x although it was created second. Created and enabled run as a
    // pair for one component before the next gets its own, and first activation comes within the
    // load itself, with no frame needed.
    EXPECT_EQ(j.lines, (Lines{"y.created", "y.enabled", "x.created", "x.enabled", "hook", "y.first",
                              "x.first"}));
    // Start hooks run once per application, not per scene.
    j.Clear();
    ASSERT_TRUE(app.LoadScene("boot"));
    EXPECT_EQ(std::count(j.lines.begin(), j.lines.end(), "hook"), 0);
}

TEST_F(LifecycleTest, SceneSwitchKeepsSurvivorsAndDestroysTheRest) {
    // Filled in by the builder but declared out here, so the handles can be checked after scene
    // "a" has been replaced.
    Ref<SceneObject> keeper, other;
    app.RegisterScene("a", [&](Scene& s) {
        SceneObject* parent = s.CreateObject("parent");
        SceneObject* k = s.CreateObject("keeper", &parent->transform());
        k->transform().SetLocalPosition({1, 2, 3});
        k->AddComponent<Recorder>(&j, "k");
        other = Ref<SceneObject>(s.CreateObject("other"));
        keeper = Ref<SceneObject>(k);
        return Status::Ok();
    });
    app.RegisterScene("b", [](Scene&) { return Status::Ok(); });
    ASSERT_TRUE(app.LoadScene("a"));
    // Takes the keeper away from its parent, which will be destroyed with the scene. The parent
    // was never moved, so the local position 1, 2, 3 is also the world position that must survive
    // the detaching.
    app.KeepAcrossLoads(*keeper);
    EXPECT_EQ(keeper->transform().parent(), nullptr);
    EXPECT_EQ(keeper->transform().position(), glm::vec3(1, 2, 3));
    ASSERT_TRUE(app.LoadScene("b"));
    EXPECT_TRUE(keeper);
    EXPECT_FALSE(other);
    EXPECT_EQ(app.activeScene()->name(), "b");
    EXPECT_EQ(std::count(j.lines.begin(), j.lines.end(), "k.destroyed"), 0);
}

TEST_F(LifecycleTest, LoadInsideFrameHappensAtEndOfFrame) {
    app.RegisterScene("a", [&](Scene& s) {
        struct Loader : Component {
            // Called while components are being ticked, so the switch has to wait: replacing the
            // scene at once would destroy the component whose Update is still running.
            void Update() override { app().LoadScene("b"); }
        };
        s.CreateObject("l")->AddComponent<Loader>();
        return Status::Ok();
    });
    app.RegisterScene("b", [](Scene&) { return Status::Ok(); });
    ASSERT_TRUE(app.LoadScene("a"));
    // Loading "a" outside a frame took effect at once, and its Loader has not been updated yet.
    EXPECT_EQ(app.activeScene()->name(), "a");
    app.Frame(0.01f);
    EXPECT_EQ(app.activeScene()->name(), "b");
}

TEST_F(LifecycleTest, AsyncLoadHoldsActivationAtNinetyPercent) {
    app.RegisterScene("a", [](Scene&) { return Status::Ok(); });
    app.RegisterScene("b", [&](Scene& s) {
        s.CreateObject("x")->AddComponent<Recorder>(&j, "x");
        return Status::Ok();
    });
    ASSERT_TRUE(app.LoadScene("a"));
    auto op = app.LoadSceneAsync("b");
    // Set before the first frame, so the load can never slip through to activation.
    op->allowSceneActivation = false;
    // More frames must not push a held load any further: progress stays at 0.9, and nothing in the
    // new scene has been notified.
    for (int i = 0; i < 5; ++i) app.Frame(0.01f);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_TRUE(j.lines.empty());
    EXPECT_EQ(app.activeScene()->name(), "a");
    op->allowSceneActivation = true;
    // A single frame completes the released load, including the switch of the active scene and the
    // first activation of x.
    app.Frame(0.01f);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(app.activeScene()->name(), "b");
    EXPECT_EQ(j.lines, (Lines{"x.created", "x.enabled", "x.first"}));
}

TEST_F(LifecycleTest, FailingSceneBuilderKeepsTheCurrentScene) {
    app.RegisterScene("a", [](Scene&) { return Status::Ok(); });
    app.RegisterScene("bad", [](Scene&) { return Status(Error{"boom"}); });
    ASSERT_TRUE(app.LoadScene("a"));
    // Captures what is logged from here on, so the builder's error text can be looked up below.
    ScopedLogCapture log;
    EXPECT_FALSE(app.LoadScene("bad"));
    // A name that was never registered fails like a failing builder does and also leaves "a"
    // active.
    EXPECT_FALSE(app.LoadScene("missing"));
    EXPECT_EQ(app.activeScene()->name(), "a");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "boom"));
}

TEST_F(LifecycleTest, PauseAndQuitReachLiveComponentsThenEverythingIsDestroyed) {
    Scene& s = app.CreateScene("t");
    s.CreateObject("a")->AddComponent<Recorder>(&j, "a");
    SceneObject* off = s.CreateObject("off");
    off->AddComponent<Recorder>(&j, "off");
    // Switched off after its component was added, so created has already run. That component hears
    // no pause, resume or quit and has no enable to undo, but it still gets destroyed.
    off->SetActive(false);
    j.Clear();
    app.SetPaused(true);
    // Already paused, so this must not add a second a.pause.
    app.SetPaused(true);
    app.SetPaused(false);
    // Tears everything down before returning, which lets the journal be checked while the
    // fixture's application still exists.
    app.Quit();
    EXPECT_EQ(j.lines, (Lines{"a.pause", "a.resume", "a.quit", "a.disabled", "a.destroyed",
                              "off.destroyed"}));
}

TEST_F(LifecycleTest, HookThatDeactivatesItsOwnObjectDuringEnable) {
    Scene& s = app.CreateScene("t");
    struct SelfOff : Recorder {
        using Recorder::Recorder;
        void OnEnabled() override {
            // Logs first, so that a.enabled comes before the a.disabled caused by the next line.
            Recorder::OnEnabled();
            sceneObject().SetActive(false);
        }
    };
    SceneObject* o = s.CreateObject("a");
    o->SetActive(false);
    o->AddComponent<SelfOff>(&j, "a");
    o->AddComponent<Recorder>(&j, "b");
    // Activation reaches a, which turns the object off again from inside its own hook. The walk
    // must then stop: b gets no created or enabled line, since its object is no longer active.
    o->SetActive(true);
    EXPECT_FALSE(o->activeInHierarchy());
    EXPECT_EQ(j.lines, (Lines{"a.created", "a.enabled", "a.disabled"}));
}

TEST_F(LifecycleTest, HandlesReadEmptyAfterDestroyEvenWhenSlotsAreReused) {
    Scene& s = app.CreateScene("t");
    SceneObject* a = s.CreateObject("a");
    Ref<SceneObject> ra(a);
    // No frame runs between this and the check, so the handle must already read empty, and it must
    // not come to point at b if b takes over the slot.
    app.Destroy(a);
    SceneObject* b = s.CreateObject("b");  // may reuse a's slot
    EXPECT_FALSE(ra);
    EXPECT_EQ(Ref<SceneObject>(b).Get(), b);
}

TEST_F(LifecycleTest, FindsByTypeIncludeInactiveOnlyWhenAsked) {
    Scene& s = app.CreateScene("t");
    // No journal is given, as this test counts components and ignores their notifications.
    s.CreateObject("a")->AddComponent<Recorder>();
    SceneObject* off = s.CreateObject("off");
    off->SetActive(false);
    off->AddComponent<Recorder>();
    SceneObject* kept = s.CreateObject("kept");
    kept->AddComponent<Recorder>();
    // A kept object must still be found by type: a and kept make 2, and including the inactive one
    // makes 3.
    app.KeepAcrossLoads(*kept);
    EXPECT_EQ(app.FindObjectsOfType<Recorder>().size(), 2u);
    EXPECT_EQ(app.FindObjectsOfType<Recorder>(true).size(), 3u);
    // The object has no children, so this also shows that the search covers the object itself and
    // skips it while inactive.
    EXPECT_EQ(off->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_NE(off->GetComponentInChildren<Recorder>(true), nullptr);
}

}  // namespace

}  // namespace lifecycle_test
