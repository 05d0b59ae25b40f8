#include <gtest/gtest.h>

#include "platform/anim/Animator.h"
#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"

namespace frame_phases_test {

using namespace bistro::platform;

namespace {

struct PhaseLog {
    std::vector<std::string> lines;
};

class LateSystem : public FrameSystem {
public:
    void OnAnimate(float) override {
        Application::Current().State<PhaseLog>().lines.push_back("late animates");
    }
};

// Adds systems while the engine is walking its list, as lazily created services do.
class SpawningSystem : public FrameSystem {
public:
    void OnInput() override {
        auto& app = Application::Current();
        if (app.GetSystem<LateSystem>()) return;
        // Enough additions that the list must grow while it is being walked.
        for (int i = 0; i < 64; ++i) app.AddSystem(std::make_unique<FrameSystem>());
        app.AddSystem(std::make_unique<LateSystem>());
        app.State<PhaseLog>().lines.push_back("spawner input");
    }
};

TEST(FramePhasesTest, ASystemAddedMidFrameJoinsTheRemainingPhases) {
    Application app;
    app.AddSystem(std::make_unique<SpawningSystem>());
    app.AddSystem(std::make_unique<FrameSystem>());  // walked after the list has grown
    app.Frame(0.02f);
    EXPECT_EQ(app.State<PhaseLog>().lines,
              (std::vector<std::string>{"spawner input", "late animates"}));
}

}  // namespace

namespace {

class StepClock : public Component {
public:
    std::vector<double> stepTimes;
    void PhysicsStep() override { stepTimes.push_back(app().time().time); }
};

TEST(FramePhasesTest, PhysicsStepsReadTheirOwnGameTime) {
    Application app;
    auto* clock = app.CreateScene("t").CreateObject("c")->AddComponent<StepClock>();
    app.Frame(0.05f);  // two steps of 0.02 s; the rest waits for the next frame
    ASSERT_EQ(clock->stepTimes.size(), 2u);
    EXPECT_NEAR(clock->stepTimes[0], 0.02, 1e-6);
    EXPECT_NEAR(clock->stepTimes[1], 0.04, 1e-6);
    EXPECT_NEAR(app.time().time, 0.05, 1e-6);
}

}  // namespace

namespace {

class PhaseCounter : public FrameSystem {
public:
    int animates = 0, renders = 0, ends = 0;
    void OnAnimate(float) override { ++animates; }
    void OnRender() override { ++renders; }
    void OnEndOfFrame() override { ++ends; }
};

// A run that draws nothing skips the work only the drawing reads, and nothing else.
TEST(FramePhasesTest, ARunThatDrawsNothingSkipsTheRenderPhaseAndTheIkPassOnly) {
    for (bool drawn : {true, false}) {
        SCOPED_TRACE(drawn);
        AppConfig config;
        config.drawsFrames = drawn;
        Application app(std::move(config));
        EXPECT_EQ(app.drawsFrames(), drawn);
        auto& phases = app.AddSystem(std::make_unique<PhaseCounter>());
        auto& controller = app.assets().Create<AnimatorController>("Pose");
        AnimatorState idle;
        idle.name = "Idle";
        controller.states = {idle};
        Animator* animator = app.CreateScene("t").CreateObject("a")->AddComponentWith<Animator>(
            [&](Animator& a) { a.controller = &controller; });
        int ikPasses = 0;
        const EventConnection ik = animator->IKPass.Connect([&](int) { ++ikPasses; });
        for (int i = 0; i < 3; ++i) app.Frame(0.02f);
        EXPECT_EQ(phases.animates, 3);
        EXPECT_EQ(phases.ends, 3);
        EXPECT_EQ(phases.renders, drawn ? 3 : 0);
        EXPECT_EQ(ikPasses, drawn ? 3 : 0);
        EXPECT_NEAR(animator->StateTime(), 0.06f, 1e-5f);  // the animation itself runs
    }
}

}  // namespace

}  // namespace frame_phases_test
