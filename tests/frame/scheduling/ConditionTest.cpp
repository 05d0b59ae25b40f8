#include <gtest/gtest.h>

#include "frame/loading/LoadingManager.h"
#include "frame/scheduling/ConditionListener.h"
#include "frame/scheduling/Condition_NotLoading.h"
#include "platform/core/Application.h"

namespace condition_test {

using namespace bistro;
using namespace bistro::platform;
using frame::Condition;
using frame::ConditionListener;

namespace {

// The counter belongs to the test and must live as long as the condition may be asked. met is
// public so that a test can change the answer later.
class FixedCondition : public Condition {
public:
    FixedCondition(bool m, int* e) : met(m), evaluations(e) {}
    bool met;
    int* evaluations;
    bool ConditionMet() override {
        ++*evaluations;
        return met;
    }
};

struct ConditionTest : ::testing::Test {
    Application app;
    Scene& scene = app.CreateScene("t");
};

TEST_F(ConditionTest, ConditionsMetIsTrueOnlyWhenAllAreAndStopsAtFirstUnmet) {
    struct Case {
        std::vector<bool> mets;
        bool expected;
        std::vector<int> evaluations;
    };
    // Evaluation stops at the first unmet condition: for true, false, true the counts are 1, 1, 0,
    // as the third is never asked. An empty list counts as met.
    const std::vector<Case> cases = {
        {{}, true, {}},
        {{true, true}, true, {1, 1}},
        {{true, false, true}, false, {1, 1, 0}},
        {{false, false}, false, {1, 0}},
    };
    for (const Case& c : cases) {
        SceneObject* o = scene.CreateObject("gate");
        // Sized in full before addresses are taken, since growing the vector would leave the
        // conditions with dangling pointers.
        std::vector<int> counts(c.mets.size(), 0);
        for (std::size_t i = 0; i < c.mets.size(); ++i)
            o->AddComponent<FixedCondition>(c.mets[i], &counts[i]);
        // Serves only as a component from which to search its object. It is not a condition
        // itself, so it does not add to the number found.
        auto* anchor = o->AddComponent<ConditionListener>();
        std::vector<Condition*> found = Condition::GetConditions(*anchor);
        ASSERT_EQ(found.size(), c.mets.size());
        EXPECT_EQ(Condition::ConditionsMet(found), c.expected);
        EXPECT_EQ(counts, c.evaluations);
    }
}

TEST_F(ConditionTest, ListenerChecksAtTheChosenMomentsAndReportsBothWays) {
    struct Case {
        bool onCreated, onEnabled, onFirst;
        int afterStart;     // checks once created, enabled and first activated
        int afterReEnable;  // after a disable and enable
    };
    // With all three flags set, start-up makes 3 checks and enabling again adds only one, giving
    // 4. With the enabled flag alone the counts are 1 and 2; created and first activated happen
    // once and do not repeat.
    const std::vector<Case> cases = {
        {false, false, false, 0, 0}, {true, false, false, 1, 1}, {false, true, false, 1, 2},
        {false, false, true, 1, 1},  {true, true, true, 3, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.onCreated << c.onEnabled << c.onFirst);
        int evaluations = 0;
        SceneObject* o = scene.CreateObject("listener");
        // Inactive until flags and callbacks are set, or the creation and enabling checks would
        // run with the defaults and nobody listening.
        o->SetActive(false);
        auto* cond = o->AddComponent<FixedCondition>(false, &evaluations);
        auto* l = o->AddComponent<ConditionListener>();
        l->checkOnCreated = c.onCreated;
        l->checkOnEnabled = c.onEnabled;
        l->checkOnFirstActivated = c.onFirst;
        int met = 0, notMet = 0;
        std::vector<bool> results, negations;
        l->onConditionsMet.AddListener([&] { ++met; });
        l->onConditionsNotMet.AddListener([&] { ++notMet; });
        l->onCondition.AddListener([&](bool b) { results.push_back(b); });
        l->onNotCondition.AddListener([&](bool b) { negations.push_back(b); });

        o->SetActive(true);
        app.Frame(0.02f);
        // The test never fills this list: the listener has collected the condition from its own
        // object.
        ASSERT_EQ(l->conditions.size(), 1u);
        EXPECT_EQ(notMet, c.afterStart);
        EXPECT_EQ(met, 0);
        // Each check adds one entry to both lists, always with opposite values, so their length
        // equals the number of checks.
        EXPECT_EQ(results, std::vector<bool>(static_cast<std::size_t>(c.afterStart), false));
        EXPECT_EQ(negations, std::vector<bool>(static_cast<std::size_t>(c.afterStart), true));

        o->SetActive(false);
        o->SetActive(true);
        app.Frame(0.02f);
        EXPECT_EQ(notMet, c.afterReEnable);

        cond->met = true;
        // A direct Check reports at once, whatever the flags say, and picks up the changed answer
        // because nothing is cached.
        l->Check();
        EXPECT_EQ(met, 1);
        EXPECT_EQ(results.back(), true);
        EXPECT_EQ(negations.back(), false);
        // Destroyed while the captured locals still exist, as the callbacks and the condition
        // refer to them.
        app.Destroy(o);
    }
}

TEST_F(ConditionTest, NotLoadingFollowsTheLoadingFlagUntilDestroyed) {
    SceneObject* o = scene.CreateObject("c");
    auto* c = o->AddComponent<frame::Condition_NotLoading>();
    int changes = 0;
    EventConnection conn = c->StateChanged.Connect([&] { ++changes; });
    EXPECT_TRUE(c->ConditionMet());

    // Setting the flag raises the static loading events, to which the condition listens and which
    // it passes on as StateChanged.
    frame::LoadingManager::SetIsLoading(true);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(c->ConditionMet());
    frame::LoadingManager::SetIsLoading(false);
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(c->ConditionMet());

    app.Destroy(o);
    // The events are static and outlive the object, so a registration left behind would call into
    // a destroyed condition. The change count staying at 2 confirms that nothing arrives any more.
    EXPECT_FALSE(frame::LoadingManager::LoadingStarted().HasListeners());
    EXPECT_FALSE(frame::LoadingManager::LoadingFinished().HasListeners());
    frame::LoadingManager::SetIsLoading(true);
    EXPECT_EQ(changes, 2);
}

}  // namespace

}  // namespace condition_test
