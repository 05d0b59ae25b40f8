/*
 * Runs an Animator inside a real Application with a small controller and checks its states, events
 * and parameters frame by frame. The controller leads from Hidden to Appear on a trigger, on to
 * Idle when the clip ends, and to Walk and back as a bool changes. Clip events call the receiver
 * component on the animator's object by method name. The receiver writes into state kept by the
 * app, and the tests read it back through Events().
 */
#include <gtest/gtest.h>

#include "platform/anim/Animator.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"

namespace animator_test {

using namespace bistro::platform;

namespace {

// Receives animation events the way game components do: through described methods.
struct AnimEventLog {
    std::vector<std::string> lines;
};
class AnimEventReceiver : public Component {
public:
    static constexpr const char* kClassName = "AnimEventReceiver";
    void Appeared() { app().State<AnimEventLog>().lines.push_back("Appeared"); }
    // The argument is the event's intParameter, which lets the log tell the two steps of a walk
    // apart.
    void Step(int foot) {
        app().State<AnimEventLog>().lines.push_back("Step " + std::to_string(foot));
    }
    template <class B>
    static void Describe(B& b) {
        // These names are what an AnimationEvent's function is matched against, so they must equal
        // the strings given to Ev.
        b.Method("Appeared", &AnimEventReceiver::Appeared);
        b.Method("Step", &AnimEventReceiver::Step);
    }
};

AnimationEvent Ev(float time, std::string function, int arg = 0) {
    AnimationEvent e;
    e.time = time;
    e.function = std::move(function);
    e.intParameter = arg;
    return e;
}
// A null clip makes a state with nothing to play. A named speedParameter is the float parameter
// that scales how fast the clip runs.
AnimatorState St(std::string name, AnimationClip* clip, std::string speedParameter = "") {
    AnimatorState s;
    s.name = std::move(name);
    s.clip = clip;
    s.speedParameter = std::move(speedParameter);
    return s;
}
// An empty from means any state. With neither trigger nor bool named, the transition is taken when
// the clip of its from state ends; boolValue is what the named bool must equal.
AnimatorTransition Tr(std::string from, std::string to, std::string trigger,
                      std::string boolParameter = "", bool value = true) {
    AnimatorTransition t;
    t.from = std::move(from);
    t.to = std::move(to);
    t.trigger = std::move(trigger);
    t.boolParameter = std::move(boolParameter);
    t.boolValue = value;
    return t;
}

struct AnimatorTest : ::testing::Test {
    void SetUp() override {
        // The classes are registered before any object is built from them.
        RegisterAnimationClasses();
        ClassRegistry::Global().AddComponent<AnimEventReceiver>();
        auto& appearClip = app.assets().Create<AnimationClip>("Appear");
        appearClip.length = 0.5f;
        appearClip.events = {Ev(0.5f, "Appeared")};
        auto& walkClip = app.assets().Create<AnimationClip>("Walk");
        walkClip.length = 0.4f;
        walkClip.loop = true;
        walkClip.events = {Ev(0.0f, "Step", 1), Ev(0.2f, "Step", 2)};
        auto& c = app.assets().Create<AnimatorController>("Pad");
        c.states = {St("Hidden", nullptr), St("Appear", &appearClip), St("Idle", nullptr),
                    St("Walk", &walkClip, "RunSpeed")};
        // The walk needs both Running transitions: one enters it from any state while the bool is
        // true, the other leaves it for Idle once the bool is false.
        c.transitions = {Tr("Hidden", "Appear", "Show"), Tr("Appear", "Idle", ""),
                         Tr("", "Walk", "", "Running", true),
                         Tr("Walk", "Idle", "", "Running", false)};
        SceneObject* o = scene.CreateObject("Pad");
        o->AddComponent<AnimEventReceiver>();
        animator = o->AddComponentWith<Animator>([&](Animator& a) { a.controller = &c; });
    }
    const std::vector<std::string>& Events() { return app.State<AnimEventLog>().lines; }
    void Frames(int n) {
        // Each frame is 0.1 s, the unit behind the frame counts in the tests.
        for (int i = 0; i < n; ++i) app.Frame(0.1f);
    }

    // Declared before scene, whose initializer already calls it.
    Application app;
    Scene& scene = app.CreateScene("t");
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, TriggerStartsAClipWhoseEndEventFiresOnceAndLeadsOn) {
    Frames(2);
    EXPECT_TRUE(animator->IsInState("Hidden"));
    animator->SetTrigger("Show");
    Frames(1);
    EXPECT_TRUE(animator->IsInState("Appear"));
    EXPECT_FALSE(animator->IsTriggerSet("Show"));  // consumed by its transition
    // Four frames since the trigger are at most 0.4 s of a 0.5 s clip, so its end event cannot be
    // due yet. The next two frames carry the clip past its end.
    Frames(3);
    EXPECT_TRUE(Events().empty());
    Frames(2);
    EXPECT_EQ(Events(), std::vector<std::string>{"Appeared"});
    EXPECT_TRUE(animator->IsInState("Idle"));
    // Half a second more in Idle would show an end event that fired again.
    Frames(5);
    EXPECT_EQ(Events().size(), 1u);
}

TEST_F(AnimatorTest, LoopingClipFiresItsEventsEveryLapAtTheParameterSpeed) {
    // An unset float reads as 0, so the speed is set before the walk begins.
    animator->SetFloat("RunSpeed", 2.0f);
    animator->SetBool("Running", true);
    Frames(4);  // 0.8 s of clip time at double speed: two laps of a 0.4 s walk
    // In clip time the steps fall at 0, 0.2, 0.4, 0.6 and 0.8 s, the last being the start of a
    // third lap. The transition from any state still holds during the walk, so this order also
    // shows that it does not restart Walk every frame.
    EXPECT_EQ(Events(),
              (std::vector<std::string>{"Step 1", "Step 2", "Step 1", "Step 2", "Step 1"}));
    // The time is folded back into one lap. The small margin allows for rounding when a frame ends
    // right on the lap boundary.
    EXPECT_LT(animator->StateTime(), 0.4f + 1e-4f);
    animator->SetBool("Running", false);
    Frames(1);
    EXPECT_TRUE(animator->IsInState("Idle"));
}

TEST_F(AnimatorTest, ParametersDefaultWhenUnsetAndIkWeightsAreClamped) {
    EXPECT_FALSE(animator->GetBool("Carrying"));
    EXPECT_EQ(animator->GetFloat("RunSpeed"), 0.0f);
    animator->SetInteger("Dish", 3);
    EXPECT_EQ(animator->GetInteger("Dish"), 3);
    int passes = 0;
    auto c = animator->IKPass.Connect([&](int) {
        ++passes;
        // Set from inside the pass, as game code would do it, with a weight above 1 to show the
        // upper clamp.
        animator->SetIKPositionWeight(AvatarIKGoal::RightHand, 1.7f);
    });
    Frames(2);
    EXPECT_EQ(passes, 2);
    EXPECT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::RightHand), 1.0f);
    animator->sceneObject().SetActive(false);
    Frames(1);
    EXPECT_EQ(passes, 2);  // a disabled animator does not animate
}

TEST_F(AnimatorTest, EventWithoutReceiverAndUnknownStateAreLoggedNotFatal) {
    ScopedLogCapture log;
    animator->Play("Nowhere");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "has no state \"Nowhere\""));
    auto& lonely = app.assets().Create<AnimationClip>("Lonely");
    // An event at time 0 is due as soon as the clip starts, so a single frame is enough. The
    // object made below has an Animator and no component that describes "Nobody".
    lonely.events = {Ev(0.0f, "Nobody")};
    auto& c = app.assets().Create<AnimatorController>("Solo");
    c.states = {St("Only", &lonely)};
    scene.CreateObject("Solo")->AddComponentWith<Animator>([&](Animator& a) { a.controller = &c; });
    Frames(1);
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning, "Animation event \"Nobody\" on Solo has no receiver"));
}

}  // namespace

}  // namespace animator_test
