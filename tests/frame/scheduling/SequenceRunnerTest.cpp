#include <gtest/gtest.h>

#include "frame/scheduling/SequenceRunner.h"
#include "platform/core/Application.h"

namespace sequence_runner_test {

using namespace bistro;
using namespace bistro::platform;
using frame::SequenceRunner;

namespace {

constexpr float kStep = 0.25f;

// Counts once now and once in every later frame of kStep seconds.
Sequence CountFrames(int* frames) {
    for (;;) {
        ++*frames;
        co_await WaitSeconds(kStep);
    }
}

TEST(SequenceRunnerTest, RunsOnASurvivingObjectAcrossSceneLoads) {
    // Declared before app so that it is destroyed after it; the endless sequence holds a pointer
    // to it.
    int frames = 0;
    Application app;
    app.RegisterScene("A", [](Scene& s) {
        s.CreateObject("a");
        return Status::Ok();
    });
    app.RegisterScene("B", [](Scene&) { return Status::Ok(); });
    ASSERT_TRUE(app.LoadScene("A"));

    SequenceHandle h = SequenceRunner::RunSequence(CountFrames(&frames));
    SequenceRunner& runner = SequenceRunner::instance();
    EXPECT_TRUE(runner.sceneObject().scene().isSurvivorScene());
    EXPECT_EQ(frames, 1);
    app.Frame(kStep);
    ASSERT_TRUE(app.LoadScene("B"));
    app.Frame(kStep);
    // One count at the start and one for the frame on each side of the load. Loading B neither
    // advances the sequence nor restarts it.
    EXPECT_EQ(frames, 3);
    EXPECT_TRUE(app.sequences().IsRunning(h));
    EXPECT_EQ(&SequenceRunner::instance(), &runner) << "one runner per application";

    SequenceRunner::StopSequenceOnRunner(h);
    EXPECT_FALSE(app.sequences().IsRunning(h));
}

TEST(SequenceRunnerTest, DestroyedRunnerIsReplacedOnNextUse) {
    int frames = 0;
    Application app;
    app.CreateScene("t");
    Ref<SequenceRunner> first(&SequenceRunner::instance());
    app.Destroy(&first->sceneObject());
    ASSERT_FALSE(first);
    // No runner exists at this point, so this call has to create one before it can start the
    // sequence.
    SequenceHandle h = SequenceRunner::RunSequence(CountFrames(&frames));
    EXPECT_TRUE(app.sequences().IsRunning(h));
    app.Frame(kStep);
    EXPECT_EQ(frames, 2);
}

}  // namespace

}  // namespace sequence_runner_test
