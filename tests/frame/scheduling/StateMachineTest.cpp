#include <gtest/gtest.h>

#include "frame/scheduling/StateMachine.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "support/Recorder.h"

namespace state_machine_test {

using namespace bistro;
using namespace bistro::platform;
using Lines = std::vector<std::string>;

namespace {

class LoggedState : public VelmoAssets::FSM::State {
public:
    LoggedState(test::Journal* j, std::string n) : journal(j), tag(std::move(n)) {}
    test::Journal* journal;
    std::string tag;
    void Enter() override { journal->Add(tag + ".enter"); }
    void Execute() override { journal->Add(tag + ".execute"); }
    void Exit() override { journal->Add(tag + ".exit"); }
};

class Machine : public VelmoAssets::FSM::StateMachine<LoggedState> {};

struct StateMachineTest : ::testing::Test {
    // Declared before app so that it outlives the states, which keep a raw pointer to it.
    test::Journal j;
    Application app;
    Scene& scene = app.CreateScene("t");
    SceneObject* o = nullptr;
    LoggedState* idle = nullptr;
    LoggedState* walk = nullptr;
    int changes = 0;
    EventConnection conn;

    // The machine is added last to an inactive object, as a level would wire it.
    Machine* Build(bool withInitial) {
        o = scene.CreateObject("m");
        o->SetActive(false);
        idle = o->AddComponent<LoggedState>(&j, "idle");
        walk = o->AddComponent<LoggedState>(&j, "walk");
        auto* m = o->AddComponent<Machine>();
        if (withInitial) m->initialState = Ref<LoggedState>(idle);
        // Connected before activation, so entering the initial state is counted as the first
        // change.
        conn = m->StateChanged.Connect([this] { ++changes; });
        o->SetActive(true);
        return m;
    }
};

TEST_F(StateMachineTest, EntersInitialStateWhenCreatedAndExecutesItEveryFrame) {
    Machine* m = Build(true);
    EXPECT_EQ(m->CurrentState(), idle);
    EXPECT_EQ(changes, 1);
    app.Frame(0.02f);
    app.Frame(0.02f);
    EXPECT_EQ(j.lines, (Lines{"idle.enter", "idle.execute", "idle.execute"}));
}

TEST_F(StateMachineTest, WritingExitsTheOldAndEntersTheNewEvenWhenTheSame) {
    Machine* m = Build(true);
    j.Clear();
    m->SetCurrentState(walk);
    m->SetCurrentState(walk);
    // Writing null exits the current state and enters nothing, so it adds one line where the other
    // writes add two.
    m->SetCurrentState(nullptr);
    EXPECT_EQ(j.lines, (Lines{"idle.exit", "walk.enter", "walk.exit", "walk.enter", "walk.exit"}));
    // One change from Build plus the three writes. Clearing the journal does not reset this
    // counter.
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(m->CurrentState(), nullptr);
}

TEST_F(StateMachineTest, MachineWithoutAStateLogsOneErrorAndKeepsRunning) {
    ScopedLogCapture logs;
    Machine* m = Build(false);
    for (int i = 0; i < 3; ++i) app.Frame(0.02f);
    // Three frames without a state must give one error, not one per frame.
    EXPECT_EQ(logs.Count(LogLevel::Error), 1);
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "no current state"));
    m->SetCurrentState(walk);
    app.Frame(0.02f);
    EXPECT_EQ(j.lines.back(), "walk.execute");
}

}  // namespace

}  // namespace state_machine_test
