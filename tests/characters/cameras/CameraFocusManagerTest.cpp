/*
 * Plays camera visits on a hand-stepped clock and checks whom the camera follows, which framing it
 * uses and when the start, done and finish events fire. Visit queues a target and logs its end;
 * FramesUntil steps the application and samples the follow's target after each frame; the journal
 * stamps events with game time. An uninterrupted run shows its queued visits in order, then
 * travels back: a wait of smoothTime, then SmoothTime easing to its old value, and then the finish
 * event.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/cameras/CameraFocusManager.h"
#include "characters/cameras/CameraFollow.h"
#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"
#include "support/Recorder.h"

namespace camera_focus_manager_test {

using namespace bistro;
using namespace bistro::platform;
using characters::CameraFocusManager;
using characters::CameraFollow;

namespace {

constexpr float kDt = 0.25f;  // exact in binary, so waits end on known frames

struct CameraFocusManagerTest : ::testing::Test {
    // The journal and the connections are declared before the application, so they are destroyed
    // after it and the listeners' journal outlives the scene.
    test::Journal journal;
    std::vector<EventConnection> connections;
    Application app;
    Scene& scene = app.CreateScene("t");
    SceneObject* cook = scene.CreateObject("cook");
    SceneObject* a = scene.CreateObject("a");
    SceneObject* b = scene.CreateObject("b");
    SceneObject* c = scene.CreateObject("c");
    SceneObject* rig = scene.CreateObject("rig");
    CameraFollow* follow =
        rig->AddComponentWith<CameraFollow>([](CameraFollow& f) { f.SmoothTime = 0.3f; });
    CameraFocusManager* focus =
        rig->AddComponentWith<CameraFocusManager>([](CameraFocusManager& m) {
            // Differs from the follow's own 0.3, so a test can tell from SmoothTime whether a
            // visit is in control.
            m.smoothTime = 0.5f;
            m.hasProperties = true;
            m.properties.positionOffset = {0, 3, -3};
        });

    CameraFocusManagerTest() {
        follow->SetTarget(&cook->transform());
        focus->onFocusStart.AddListener([this] { Log("start"); });
        focus->onFocusFinish.AddListener([this] { Log("finish"); });
    }
    void Log(const std::string& what) { journal.Add(what + "@" + std::to_string(app.time().time)); }
    // The returned entry lets a test hang further listeners on the same visit. They are connected
    // after the logging one, which the expected order of journal lines relies on.
    std::shared_ptr<CameraFocusManager::FocusTarget> Visit(SceneObject* target, float seconds) {
        auto entry = focus->AddToQueue(&target->transform(), seconds);
        connections.push_back(
            entry->Finished.Connect([this, name = target->name()] { Log(name + " done"); }));
        return entry;
    }
    std::string Following() const {
        Transform* t = follow->Target();
        return t ? t->sceneObject().name() : "none";
    }
    // The follow's target after each frame until `seconds` of game time.
    std::vector<std::string> FramesUntil(double seconds) {
        // Samples are taken after a frame, so the first entry is the state at 0.25 s, not the
        // state at the time of the call.
        std::vector<std::string> out;
        while (app.time().time < seconds) {
            app.Frame(kDt);
            out.push_back(Following());
        }
        return out;
    }
};

// Formats the time as Log does, so an expected line matches only if the event came on exactly that
// frame.
std::string At(const char* what, double t) {
    return std::string(what) + "@" + std::to_string(t);
}

TEST_F(CameraFocusManagerTest, QueuedVisitsPlayInOrderForTheirDurationsThenTheCameraReturns) {
    Visit(a, 1.0f);
    Visit(b, 0.5f);
    EXPECT_TRUE(focus->IsRunning());
    EXPECT_EQ(Following(), "a");
    EXPECT_FALSE(focus->HasTarget(&a->transform())) << "the visit being shown has left the queue";
    EXPECT_TRUE(focus->HasTarget(&b->transform()));
    EXPECT_FLOAT_EQ(follow->SmoothTime, 0.5f);
    ASSERT_NE(follow->AltProperties(), nullptr);
    EXPECT_EQ(follow->AltProperties()->positionOffset, glm::vec3(0, 3, -3));

    // Visit a covers 0 to 1.0 s, so the frame at 1.0 already shows b; b lasts until 1.5, and that
    // frame is back on the cook. A switch happens within the frame that ends the wait.
    EXPECT_EQ(FramesUntil(2.0),
              (std::vector<std::string>{"a", "a", "a", "b", "b", "cook", "cook", "cook"}));
    EXPECT_EQ(follow->AltProperties(), nullptr);
    EXPECT_TRUE(focus->IsRunning()) << "still on its way back";

    // After the wait of smoothTime, SmoothTime eases back by 0.5 per second: 0.375, then 0.3.
    EXPECT_FLOAT_EQ(follow->SmoothTime, 0.375f);
    // Another step of 0.125 would go from 0.375 to 0.25, so the easing stops at the saved 0.3 and
    // the run ends on this frame, at 2.25 s.
    app.Frame(kDt);
    EXPECT_FLOAT_EQ(follow->SmoothTime, 0.3f);
    EXPECT_FALSE(focus->IsRunning());
    EXPECT_EQ(journal.lines, (std::vector<std::string>{At("start", 0), At("a done", 1.0),
                                                       At("b done", 1.5), At("finish", 2.25)}));
}

TEST_F(CameraFocusManagerTest, AVisitOfTheCurrentTargetStillWaitsAndRestoresIt) {
    // The target doesn't change here, so the wait and the done event must come from the duration
    // and not from a change of target.
    Visit(cook, 0.5f);
    EXPECT_EQ(FramesUntil(0.5), (std::vector<std::string>{"cook", "cook"}));
    EXPECT_EQ(journal.lines, (std::vector<std::string>{At("start", 0), At("cook done", 0.5)}));
    EXPECT_EQ(follow->AltProperties(), nullptr);
}

TEST_F(CameraFocusManagerTest, VisitsAskedForOnTheWayBackArePlayedWithoutAnotherRequest) {
    Visit(a, 0.5f);
    FramesUntil(0.75);  // a is done; the camera is travelling back
    ASSERT_TRUE(focus->IsRunning());
    Visit(c, 0.5f);
    EXPECT_EQ(Following(), "cook") << "queued behind the way back";
    EXPECT_TRUE(focus->HasTarget(&c->transform()));

    FramesUntil(1.5);  // the way back ends at 1.25 (0.5 s wait, then two easing frames)
    EXPECT_EQ(journal.lines, (std::vector<std::string>{At("start", 0), At("a done", 0.5),
                                                       At("finish", 1.25), At("start", 1.25)}));
    EXPECT_EQ(Following(), "c");
    EXPECT_TRUE(focus->IsRunning());
    FramesUntil(5.0);
    // c is shown from 1.25 to 1.75; the wait back ends at 2.25 with one easing step, and the
    // second step at 2.5 finishes.
    EXPECT_EQ(journal.lines.back(), At("finish", 2.5));
    EXPECT_EQ(journal.lines[journal.lines.size() - 2], At("c done", 1.75));
    EXPECT_FALSE(focus->IsRunning());
    EXPECT_FLOAT_EQ(follow->SmoothTime, 0.3f);
}

TEST_F(CameraFocusManagerTest, VisitsAskedForWhenOneEndsJoinTheSameRun) {
    auto first = Visit(a, 0.5f);
    // b is queued from inside a's done event, before the manager starts its way back, so no finish
    // is logged between a and b.
    connections.push_back(first->Finished.Connect([this] { Visit(b, 0.5f); }));
    focus->onFocusFinish.AddListener([this] {
        // The first finish is the fourth journal line, so c is requested; the second is the
        // seventh, so nothing more is. Without the limit each finish would start another visit.
        if (journal.lines.size() < 6) Visit(c, 0.25f);
    });
    FramesUntil(5.0);
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{At("start", 0), At("a done", 0.5), At("b done", 1.0),
                                        At("finish", 1.75), At("start", 1.75), At("c done", 2.0),
                                        At("finish", 2.75)}));
}

TEST_F(CameraFocusManagerTest, SwitchingItOffHandsTheCameraBackAndKeepsTheRestQueued) {
    Visit(a, 1.0f);
    Visit(b, 1.0f);
    app.Frame(kDt);
    // Cuts a short after 0.25 of its 1.0 s. Target, SmoothTime and framing must be restored at
    // once, as no frame runs before the checks.
    focus->SetEnabled(false);
    EXPECT_FALSE(focus->IsRunning());
    EXPECT_EQ(Following(), "cook");
    EXPECT_FLOAT_EQ(follow->SmoothTime, 0.3f);
    EXPECT_EQ(follow->AltProperties(), nullptr);
    EXPECT_EQ(journal.lines.back(), At("a done", 0.25)) << "the cut visit is over for its waiter";
    EXPECT_EQ(focus->QueuedCount(), 1u);

    focus->SetEnabled(true);
    EXPECT_EQ(Following(), "b");
    FramesUntil(5.0);
    EXPECT_FALSE(focus->IsRunning());
    // b restarts the clock at 0.25 s: shown until 1.25, wait until 1.75, last easing step at 2.0.
    EXPECT_EQ(journal.lines.back(), At("finish", 2.0));
}

TEST_F(CameraFocusManagerTest, AVisitWhoseTargetWentAwayIsSkippedButReported) {
    Visit(a, 1.0f);
    Visit(b, 1.0f);
    // b goes away while still queued. Its done event fires at 1.0 together with a's, so code
    // waiting for it isn't left hanging.
    app.Destroy(b);
    FramesUntil(1.0);
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{At("start", 0), At("a done", 1.0), At("b done", 1.0)}));
    EXPECT_EQ(Following(), "cook");
}

}  // namespace

}  // namespace camera_focus_manager_test
