/*
 * Tests the small components that turn engine moments into calls a designer can attach: creation,
 * first activation, enabling, disabling, a key press and an animation event. Each test connects
 * counting callbacks, drives the object or the application by hand, and compares the counts. Some
 * relays run inside SetActive itself, others need a call to Frame, so the order of these calls is
 * part of what is tested.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "frame/events/AnimationEventListListener.h"
#include "frame/events/CreationRelay.h"
#include "frame/events/DisableRelay.h"
#include "frame/events/EnableRelay.h"
#include "frame/events/FirstActivationRelay.h"
#include "frame/events/FrameEventClasses.h"
#include "frame/events/KeyCodeListener.h"
#include "frame/events/SelfDisabler.h"
#include "platform/core/Application.h"
#include "platform/core/Reflection.h"
#include "platform/input/Keyboard.h"

namespace relay_test {

using namespace bistro::frame;
using namespace bistro::platform;

namespace {

struct RelayTest : ::testing::Test {
    // Stands before app so that it outlives the components whose callbacks write to it.
    std::map<std::string, int> runs;
    Application app;
    Scene& scene = app.CreateScene("t");

    // The entry is created by the first increment, so a relay that never ran has no key at all,
    // and comparing the whole map also catches unexpected runs.
    std::function<void()> Count(const std::string& what) {
        return [this, what] { ++runs[what]; };
    }
};

TEST_F(RelayTest, LifecycleRelaysRunAtTheirMoment) {
    SceneObject* o = scene.CreateObject("relays");
    // The object stays inactive while the callbacks are attached; otherwise the created and
    // enabled moments would pass before anyone listened.
    o->SetActive(false);
    o->AddComponent<CreationRelay>()->onCreated.AddListener(Count("created"));
    o->AddComponent<FirstActivationRelay>()->onFirstActivated.AddListener(Count("first"));
    o->AddComponent<EnableRelay>()->onEnabled.AddListener(Count("enabled"));
    o->AddComponent<DisableRelay>()->onDisabled.AddListener(Count("disabled"));
    EXPECT_TRUE(runs.empty());

    o->SetActive(true);
    // "first" is missing here because that relay waits for the next frame, while created and
    // enabled run during SetActive.
    EXPECT_EQ(runs, (std::map<std::string, int>{{"created", 1}, {"enabled", 1}}));
    app.Frame(0.02f);
    EXPECT_EQ(runs["first"], 1);
    o->SetActive(false);
    o->SetActive(true);
    app.Frame(0.02f);
    // The off and on cycle adds one disabled and a second enabled, but repeats neither created nor
    // first.
    EXPECT_EQ(runs, (std::map<std::string, int>{
                        {"created", 1}, {"first", 1}, {"enabled", 2}, {"disabled", 1}}));
}

TEST_F(RelayTest, KeyCodeListenerRunsOnlyInTheFrameItsKeyGoesDown) {
    auto* l = scene.CreateObject("keys")->AddComponent<KeyCodeListener>();
    l->keyCode = KeyCode::Space;
    l->onKeyDown.AddListener(Count("space"));
    Keyboard& keys = Keyboard::Of(app);

    keys.PressKey(KeyCode::Space);
    app.Frame(0.02f);
    EXPECT_EQ(runs["space"], 1);
    app.Frame(0.02f);  // still held: no repeat
    EXPECT_EQ(runs["space"], 1);
    keys.ReleaseKey(KeyCode::Space);
    keys.PressKey(KeyCode::A);
    app.Frame(0.02f);
    EXPECT_EQ(runs["space"], 1);

    // The key goes down while the component is off and is still held when it comes back. That
    // press is lost, not made up for later; it takes a release and a new press to run again.
    l->SetEnabled(false);
    keys.PressKey(KeyCode::Space);
    app.Frame(0.02f);
    l->SetEnabled(true);
    app.Frame(0.02f);
    EXPECT_EQ(runs["space"], 1);
    keys.ReleaseKey(KeyCode::Space);
    keys.PressKey(KeyCode::Space);
    app.Frame(0.02f);
    EXPECT_EQ(runs["space"], 2);
}

TEST_F(RelayTest, AnimationEventListRunsTheListAtItsIndexOnly) {
    auto* l = scene.CreateObject("anim")->AddComponent<AnimationEventListListener>();
    l->Listeners.resize(2);
    l->Listeners[0].AddListener(Count("0"));
    l->Listeners[1].AddListener(Count("1"));
    // With two lists, -1 and 2 are out of range and do nothing; index 1 comes twice, hence the
    // count of 2.
    for (int index : {1, -1, 2, 1}) l->OnAnimationEventInvoked(index);
    EXPECT_EQ(runs, (std::map<std::string, int>{{"1", 2}}));
}

TEST_F(RelayTest, SelfDisablerDeactivatesItsObjectThroughItsDescribedMethod) {
    // The fixture does not register the classes, and the lookup by name below needs them.
    RegisterFrameEventClasses();
    SceneObject* o = scene.CreateObject("door");
    auto* d = o->AddComponent<SelfDisabler>();
    const ClassInfo* info = ClassRegistry::Global().Find("SelfDisabler");
    ASSERT_NE(info, nullptr);
    const MethodInfo* m = info->FindMethod("DisableSelf");
    ASSERT_NE(m, nullptr);
    // Calls the method through its description, as data-driven calls would. The object is
    // deactivated, not destroyed, so it can still be asked for its state.
    m->invoke(d, CallArg{});
    EXPECT_FALSE(o->activeSelf());
}

}  // namespace

}  // namespace relay_test
