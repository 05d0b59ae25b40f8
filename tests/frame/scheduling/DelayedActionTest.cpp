#include <gtest/gtest.h>

#include <cmath>

#include "frame/scheduling/ActionRepeater.h"
#include "frame/scheduling/DelayedActionRunner.h"
#include "frame/scheduling/DelayedActionSequence.h"
#include "platform/core/Application.h"
#include "support/Recorder.h"

namespace delayed_action_test {

using namespace bistro;
using namespace bistro::platform;
using Lines = std::vector<std::string>;

namespace {

// Frames of a quarter second keep every sum of times exact.
constexpr float kStep = 0.25f;

struct DelayedActionTest : ::testing::Test {
    test::Journal j;
    Application app;
    Scene& scene = app.CreateScene("t");

    // Four frames make one second, the delay used in most tests here.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) app.Frame(kStep);
    }
    // Entry i journals "a" and its index. The index is captured by value because the callback runs
    // long after the loop has ended.
    frame::DelayedActionSequence* MakeSequence(const std::vector<float>& delays) {
        auto* s = scene.CreateObject("seq")->AddComponent<frame::DelayedActionSequence>();
        for (std::size_t i = 0; i < delays.size(); ++i) {
            frame::DelayedActionSequence::DelayedAction a;
            a.delay = delays[i];
            a.action.AddListener([this, i] { j.Add("a" + std::to_string(i)); });
            s->actions.push_back(std::move(a));
        }
        return s;
    }
};

TEST_F(DelayedActionTest, SequenceRunsZeroDelaysAtOnceAndWaitsForPositiveOnes) {
    auto* s = MakeSequence({0.0f, 1.0f, 0.0f});
    s->Run();
    EXPECT_EQ(j.lines, (Lines{"a0"}));
    Frames(3);
    EXPECT_EQ(j.lines, (Lines{"a0"}));
    // The fourth frame brings the wait to 1 s and runs a1. The last entry has no delay, so a2
    // follows in the same frame.
    Frames(1);
    EXPECT_EQ(j.lines, (Lines{"a0", "a1", "a2"}));
    EXPECT_FALSE(s->IsRunning());
}

TEST_F(DelayedActionTest, SequenceRunDuringARunRestartsFromTheFirstEntry) {
    auto* s = MakeSequence({0.0f, 1.0f});
    s->Run();
    Frames(2);
    // Restarted at 0.5 s, so the second entry moves from 1.0 s to 1.5 s. The first wait must be
    // dropped, or a1 would appear at 1.0 s as well.
    s->Run();
    EXPECT_EQ(j.lines, (Lines{"a0", "a0"}));
    Frames(2);  // the first run's second entry was due now
    EXPECT_EQ(j.lines, (Lines{"a0", "a0"}));
    Frames(2);
    EXPECT_EQ(j.lines, (Lines{"a0", "a0", "a1"}));
}

TEST_F(DelayedActionTest, RunnerStartsAnIndependentWaitPerCall) {
    auto* r = scene.CreateObject("r")->AddComponent<frame::DelayedActionRunner>();
    r->delay = 1.0f;
    r->action.AddListener([this] { j.Add("run@" + std::to_string(app.time().time)); });
    r->Run();
    Frames(2);
    // The second call comes at 0.5 s and ends at 1.5 s, without moving the first one, which still
    // ends at 1.0 s.
    r->Run();
    Frames(2);
    EXPECT_EQ(j.lines, (Lines{"run@1.000000"}));
    Frames(2);
    EXPECT_EQ(j.lines, (Lines{"run@1.000000", "run@1.500000"}));
}

TEST_F(DelayedActionTest, RepeaterHonoursOffsetAndItsClock) {
    struct Case {
        bool unscaled;
        float timeScale;
        std::vector<int> firingFrames;
    };
    // Period 1 s, head start 0.5 s: the first period ends 1.5 s in, the next 1 s later.
    const std::vector<Case> cases = {
        {false, 1.0f, {6, 10}},
        {true, 0.0f, {6, 10}},
        {false, 0.0f, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unscaled);
        app.time().timeScale = c.timeScale;
        auto* rep = scene.CreateObject("rep")->AddComponent<frame::ActionRepeater>();
        rep->durationRange = {1.0f, 1.0f};
        rep->offset = 0.5f;
        rep->useUncaledTime = c.unscaled;
        std::vector<int> fired;
        // Declared outside the loop so that the callback, which holds a reference to it, sees the
        // current frame number.
        int frame = 0;
        rep->action.AddListener([&] { fired.push_back(frame); });
        for (frame = 1; frame <= 10; ++frame) app.Frame(kStep);
        EXPECT_EQ(fired, c.firingFrames);
        // Removed before the next case, because its callback refers to locals of this one.
        app.Destroy(&rep->sceneObject());
    }
}

TEST_F(DelayedActionTest, RepeaterDrawsEachPeriodFromItsRange) {
    auto* rep = scene.CreateObject("rep")->AddComponent<frame::ActionRepeater>();
    rep->durationRange = {0.5f, 2.0f};
    struct Firing {
        double time;
        float period;  // the period that just ended
    };
    std::vector<Firing> firings;
    // duration still holds the period that has just run out, as the next one is drawn after the
    // action.
    rep->action.AddListener([&] { firings.push_back({app.time().time, rep->duration}); });
    // 200 frames are 50 s. Even if every period were the longest, 2 s, there would be 25 firings,
    // so the check for more than 20 does not depend on luck.
    for (int i = 0; i < 200; ++i) app.Frame(kStep);
    ASSERT_GT(firings.size(), 20u);
    double previous = 0.0;
    bool varied = false;
    // A period of 0.6 s is 2.4 frames and so ends in the third, at 0.75 s. Each gap is measured
    // from the previous firing, which shows that the time left over, here 0.15 s, is not carried
    // into the next period.
    for (const Firing& f : firings) {
        EXPECT_GE(f.period, 0.5f);
        EXPECT_LE(f.period, 2.0f);
        // Fires in the first frame whose counted time reaches the period.
        EXPECT_DOUBLE_EQ(f.time - previous, std::ceil(f.period / kStep) * kStep);
        varied = varied || f.period != firings.front().period;
        previous = f.time;
    }
    EXPECT_TRUE(varied);

    // Both values are taken just before the direct run, and no frame follows, so any difference
    // must come from RunAction itself.
    const float timer = rep->timer;
    const std::size_t count = firings.size();
    rep->RunAction();
    EXPECT_EQ(firings.size(), count + 1);
    EXPECT_EQ(rep->timer, timer) << "a direct run leaves the cycle alone";
}

}  // namespace

}  // namespace delayed_action_test
