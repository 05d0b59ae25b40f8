/*
 * Checks when trigger enter, stay and exit notifications are sent, to whom and in what order. Each
 * test builds triggers and bodies, attaches log components that write to one journal, and steps
 * the application a frame at a time, comparing the lines that frame produced. Between steps the
 * tests change layers, flags, enabled state or lifetime to see which side still hears about it.
 * Some also make such changes from inside a hook, while the world is dispatching.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/physics/PhysicsTestSupport.h"

namespace trigger_events_test {

using namespace bistro::platform;
using bistro::test::Journal;
using bistro::test::MakeBall;
using bistro::test::MakeObject;
using bistro::test::MakeTriggerBox;
using bistro::test::TriggerLog;
using Lines = std::vector<std::string>;

namespace {

struct TriggerEventsTest : ::testing::Test {
    Journal j;  // written by the app's teardown too
    Application app;
    Scene& scene = app.CreateScene("t");
    PhysicsWorld& world = PhysicsWorld::Of(app);

    // Runs one frame (one physics step) and returns what it logged.
    Lines Step() {
        // Clearing first drops what was logged since the last step, for instance by a destroy
        // between frames, so the result holds this frame's lines only.
        j.Clear();
        app.Frame(0.02f);
        return j.lines;
    }
};

TEST_F(TriggerEventsTest, KinematicBodyPassingThroughATrigger) {
    // A 2 m box trigger at the origin; a 0.5 m ball from x = -2 at 10 m/s (0.2 m a step)
    // overlaps while |x| <= 1.5: from step 3 (x = -1.4) to step 17 (x = 1.4).
    BoxCollider* gate = MakeTriggerBox(scene, "gate", {0, 0, 0}, glm::vec3(2));
    gate->sceneObject().AddComponent<TriggerLog>(&j, "gate");
    RigidBody* ball = MakeBall(scene, "ball", {-2, 0, 0});
    ball->velocity = {10, 0, 0};
    ball->sceneObject().AddComponent<TriggerLog>(&j, "ball");

    for (int step = 1; step <= 20; ++step) {
        SCOPED_TRACE(step);
        Lines got = Step();
        // Half the box plus the radius gives the limit of 1.5. At step 2 the ball is at -1.6 and
        // at step 18 at 1.6, so step 18 brings the exit. The enter belongs to step 3 because
        // overlaps are found after the body has moved in the same step.
        if (step < 3 || step > 18) {
            EXPECT_TRUE(got.empty());
        } else if (step == 3) {
            EXPECT_EQ(got, (Lines{"gate.enter:ball", "ball.enter:gate"}));
        } else if (step < 18) {
            EXPECT_EQ(got, (Lines{"gate.stay:ball", "ball.stay:gate"}));
        } else {
            EXPECT_EQ(got, (Lines{"gate.exit:ball", "ball.exit:gate"}));
        }
    }
    // The ball covers the full 20 * 0.2 = 4 m: a trigger doesn't hold it back.
    EXPECT_NEAR(ball->position().x, 2.0f, 1e-4f);
}

TEST_F(TriggerEventsTest, PairNeedsATriggerAndABody) {
    struct Case {
        const char* name;
        bool triggerA, bodyA, triggerB, bodyB;
        bool reports;
    };
    const Case cases[] = {
        {"trigger and a body", true, false, false, true, true},
        {"trigger with its own body and a static collider", true, true, false, false, true},
        {"two triggers, one body", true, false, true, true, true},
        {"trigger and a static collider", true, false, false, false, false},
        {"two static triggers", true, false, true, false, false},
        {"two solid bodies", false, true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The box reaches x = 0.5, where the sphere has its centre, so the shapes overlap in every
        // case and only the trigger and body flags decide. The log sits on one side, which hears
        // the event whichever side is the trigger.
        SceneObject* a = MakeObject(scene, "a", {0, 0, 0});
        a->AddComponent<BoxCollider>()->isTrigger = c.triggerA;
        if (c.bodyA) a->AddComponent<RigidBody>();
        a->AddComponent<TriggerLog>(&j, "a");
        SceneObject* b = MakeObject(scene, "b", {0.5f, 0, 0});
        b->AddComponent<SphereCollider>()->isTrigger = c.triggerB;
        if (c.bodyB) b->AddComponent<RigidBody>();
        Lines got = Step();
        EXPECT_EQ(got, c.reports ? Lines{"a.enter:b"} : Lines{});
        // Leaves the scene empty for the next case. An exit logged by these calls is cleared by
        // the next Step.
        app.Destroy(a);
        app.Destroy(b);
    }
}

TEST_F(TriggerEventsTest, LayerMatrixFiltersPairsAndEndsThem) {
    BoxCollider* zone = MakeTriggerBox(scene, "zone", {0, 0, 0});
    zone->sceneObject().layer = 3;
    zone->sceneObject().AddComponent<TriggerLog>(&j, "zone");
    RigidBody* ball = MakeBall(scene, "ball", {0.2f, 0, 0});
    ball->sceneObject().layer = 5;

    EXPECT_EQ(Step(), (Lines{"zone.enter:ball"}));
    // Set as (5, 3) and read back as (3, 5): the matrix is symmetric. The shapes still touch, yet
    // the filtered pair ends with a regular exit.
    world.SetLayerCollision(5, 3, false);
    EXPECT_FALSE(world.GetLayerCollision(3, 5));
    EXPECT_TRUE(world.GetLayerCollision(3, 3));
    EXPECT_EQ(Step(), (Lines{"zone.exit:ball"}));
    EXPECT_EQ(Step(), Lines{});

    // Another pair of layers is unaffected, and a layer change is read at every step.
    ball->sceneObject().layer = 4;
    EXPECT_EQ(Step(), (Lines{"zone.enter:ball"}));
    ball->sceneObject().layer = 5;
    EXPECT_EQ(Step(), (Lines{"zone.exit:ball"}));

    // Allowing the layers again starts a new overlap, so an enter is sent rather than a stay.
    world.SetLayerCollision(3, 5, true);
    EXPECT_EQ(Step(), (Lines{"zone.enter:ball"}));
}

TEST_F(TriggerEventsTest, LayerOutsideTheRangeCountsAsZeroWithOneWarning) {
    MakeTriggerBox(scene, "zone", {0, 0, 0})->sceneObject().AddComponent<TriggerLog>(&j, "zone");
    RigidBody* ball = MakeBall(scene, "ball", {0, 0, 0});
    ball->sceneObject().layer = 40;
    // The zone is on layer 0. With 0 against 0 switched off, silence shows that layer 40 is
    // handled as 0; under any other layer the overlap would be reported.
    world.SetLayerCollision(0, 0, false);
    ScopedLogCapture log;
    EXPECT_EQ(Step(), Lines{});
    EXPECT_EQ(Step(), Lines{});
    // Two steps read the bad layer, but the warning is not repeated.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "layer 40"));
}

TEST_F(TriggerEventsTest, DetectCollisionsOffEndsOverlapsOnBothSides) {
    MakeTriggerBox(scene, "zone", {0, 0, 0})->sceneObject().AddComponent<TriggerLog>(&j, "zone");
    RigidBody* ball = MakeBall(scene, "ball", {0, 0, 0});
    ball->sceneObject().AddComponent<TriggerLog>(&j, "ball");
    EXPECT_EQ(Step(), (Lines{"zone.enter:ball", "ball.enter:zone"}));

    // Both colliders stay enabled, so both sides hear the exit, unlike a disabled collider, which
    // hears nothing. The flag takes effect at the next step.
    ball->detectCollisions = false;
    EXPECT_EQ(Step(), (Lines{"zone.exit:ball", "ball.exit:zone"}));
    EXPECT_EQ(Step(), Lines{});

    ball->detectCollisions = true;
    EXPECT_EQ(Step(), (Lines{"zone.enter:ball", "ball.enter:zone"}));
}

TEST_F(TriggerEventsTest, DisabledColliderGivesOnlyTheOtherSideAnExitAtTheNextStep) {
    MakeTriggerBox(scene, "zone", {0, 0, 0})->sceneObject().AddComponent<TriggerLog>(&j, "zone");
    RigidBody* ball = MakeBall(scene, "ball", {0, 0, 0});
    ball->sceneObject().AddComponent<TriggerLog>(&j, "ball");
    Step();
    EXPECT_EQ(world.overlapCount(), 1u);

    j.Clear();
    // The pair leaves the overlap count immediately, but the exit owed to the zone waits for the
    // step. The ball gets no exit, since its own collider is the one that went.
    ball->GetComponent<SphereCollider>()->SetEnabled(false);
    EXPECT_TRUE(j.lines.empty()) << "nothing is dispatched outside a physics step";
    EXPECT_EQ(world.overlapCount(), 0u);
    EXPECT_EQ(Step(), (Lines{"zone.exit:ball"}));
    EXPECT_EQ(Step(), Lines{});

    // Enabled again it is a new overlap.
    ball->GetComponent<SphereCollider>()->SetEnabled(true);
    EXPECT_EQ(Step(), (Lines{"zone.enter:ball", "ball.enter:zone"}));

    // Deactivating the object counts as disabling its collider.
    ball->sceneObject().SetActive(false);
    EXPECT_EQ(Step(), (Lines{"zone.exit:ball"}));

    // Either side may be the one that goes.
    ball->sceneObject().SetActive(true);
    // Restores the overlap, so that the next exit has a pair to end.
    Step();
    app.Find("zone")->GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_EQ(Step(), (Lines{"ball.exit:zone"}));
}

TEST_F(TriggerEventsTest, DestroyedColliderGivesTheOtherSideAnExitWhileStillReadable) {
    // Reads the name and body of the collider that is going away, which works only if the exit is
    // sent before the object is torn down.
    struct NameOnExit : Component {
        explicit NameOnExit(Journal* j) : journal(j) {}
        Journal* journal;
        void OnTriggerExit(Collider& other) override {
            journal->Add("exit:" + other.sceneObject().name() + ":" +
                         (other.attachedRigidbody() ? "body" : "static"));
        }
    };
    MakeTriggerBox(scene, "zone", {0, 0, 0})->sceneObject().AddComponent<NameOnExit>(&j);
    RigidBody* ball = MakeBall(scene, "ball", {0, 0, 0});
    // Turns false once the object is destroyed, so the test can check that without touching a dead
    // pointer.
    Ref<SceneObject> ballObject(&ball->sceneObject());
    ball->sceneObject().AddComponent<TriggerLog>(&j, "ball");
    Step();

    j.Clear();
    // Unlike disabling, destroying sends the exit from within the call, without waiting for a
    // step. The ball's own log gets no line.
    app.Destroy(&ball->sceneObject());  // outside a frame: at once
    EXPECT_FALSE(ballObject);
    EXPECT_EQ(j.lines, (Lines{"exit:ball:body"}));
    EXPECT_EQ(Step(), Lines{});
    EXPECT_EQ(world.colliderCount(), 1u);
}

// Destroys the other side's body object on enter, and its own object on the second enter.
struct Crusher : Component {
    explicit Crusher(Journal* j) : journal(j) {}
    Journal* journal;
    int enters = 0;
    void OnTriggerEnter(Collider& other) override {
        journal->Add("crush:" + other.sceneObject().name());
        // Inside a frame the destroy is only queued, so this component and the rest of the
        // dispatch can go on using both objects.
        if (RigidBody* body = other.attachedRigidbody()) app().Destroy(&body->sceneObject());
        // Equality makes the request once; the third enter still arrives and passes by it.
        if (++enters == 2) app().Destroy(&sceneObject());
    }
};

TEST_F(TriggerEventsTest, DestroyingInsideTriggerHooksIsSafe) {
    // The box spans -2 to 2 and the balls sit at 0, 0.5 and 1, so all three enter in the same step
    // and the crusher asks for its own end with one enter still to come.
    BoxCollider* crusher = MakeTriggerBox(scene, "crusher", {0, 0, 0}, glm::vec3(4));
    crusher->sceneObject().AddComponent<Crusher>(&j);
    Ref<SceneObject> crusherObject(&crusher->sceneObject());
    // A second trigger over the same balls sees them leave.
    MakeTriggerBox(scene, "watch", {0, 0, 0}, glm::vec3(4))
        ->sceneObject()
        .AddComponent<TriggerLog>(&j, "watch");
    std::vector<Ref<SceneObject>> balls;
    for (int i = 0; i < 3; ++i) {
        RigidBody* b =
            MakeBall(scene, "ball" + std::to_string(i), {static_cast<float>(i) * 0.5f, 0, 0});
        b->sceneObject().AddComponent<TriggerLog>(&j, "ball" + std::to_string(i));
        balls.emplace_back(&b->sceneObject());
    }

    Lines got = Step();
    for (auto& b : balls) EXPECT_FALSE(b);
    EXPECT_FALSE(crusherObject);
    // Every enter of the step is still dispatched; the destroys land at the end of the frame,
    // where the watcher sees each ball go.
    auto count = [&](const std::string& s) { return std::count(got.begin(), got.end(), s); };
    // Lines are counted rather than compared as a list, so the test doesn't depend on the order of
    // dispatch between the two triggers.
    EXPECT_EQ(count("crush:ball0") + count("crush:ball1") + count("crush:ball2"), 3);
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i);
        EXPECT_EQ(count("watch.enter:ball" + n), 1);
        EXPECT_EQ(count("ball" + n + ".enter:watch"), 1);
        EXPECT_EQ(count("watch.exit:ball" + n), 1);
    }
    // The exits were sent with the destroys, so none is left over; the one remaining collider is
    // the watcher's.
    EXPECT_EQ(Step(), Lines{});
    EXPECT_EQ(world.colliderCount(), 1u);
    EXPECT_EQ(world.overlapCount(), 0u);
}

TEST_F(TriggerEventsTest, DisablingAColliderInsideAHookStopsItsLaterNotifications) {
    // A collider disabled by an earlier hook of the same dispatch receives nothing more;
    // its partner hears the exit at the next step.
    struct DisableOther : Component {
        void OnTriggerEnter(Collider& other) override { other.SetEnabled(false); }
    };
    BoxCollider* zone = MakeTriggerBox(scene, "zone", {0, 0, 0});
    // Added before the log on the same object, so it disables the ball first. The zone's log still
    // gets its enter, because only the ball's collider was switched off.
    zone->sceneObject().AddComponent<DisableOther>();
    zone->sceneObject().AddComponent<TriggerLog>(&j, "zone");
    RigidBody* ball = MakeBall(scene, "ball", {0, 0, 0});
    ball->sceneObject().AddComponent<TriggerLog>(&j, "ball");

    // The missing "ball.enter:zone" is the point here: the ball was disabled before its turn came.
    EXPECT_EQ(Step(), (Lines{"zone.enter:ball"}));
    EXPECT_EQ(Step(), (Lines{"zone.exit:ball"}));
    EXPECT_EQ(Step(), Lines{});
}

TEST_F(TriggerEventsTest, NotificationsReachTheBodyObjectOfAChildCollider) {
    SceneObject* player = MakeObject(scene, "player", {0, 0, 0});
    player->AddComponent<RigidBody>();
    player->AddComponent<TriggerLog>(&j, "player");
    // The feet have no body of their own; their collider belongs to the player's body. Events for
    // it go to both objects, so each carries a log.
    SceneObject* feet = MakeObject(scene, "feet", {0, 0, 0}, &player->transform());
    feet->AddComponent<SphereCollider>();
    feet->AddComponent<TriggerLog>(&j, "feet");
    // A trigger on the same body is part of it: no pair with the feet.
    SceneObject* reach = MakeObject(scene, "reach", {0, 0, 0}, &player->transform());
    reach->AddComponent<SphereCollider>()->isTrigger = true;

    struct BodyCheck : Component {
        explicit BodyCheck(Journal* j) : journal(j) {}
        Journal* journal;
        void OnTriggerEnter(Collider& other) override {
            // A collider on a child still gives the body above it, which lets a hook find the
            // player from the feet.
            RigidBody* rb = other.attachedRigidbody();
            journal->Add("pad sees " + other.sceneObject().name() + " of " +
                         (rb ? rb->sceneObject().name() : std::string("nothing")));
        }
    };
    MakeTriggerBox(scene, "pad", {0, 0, 0})->sceneObject().AddComponent<BodyCheck>(&j);

    Lines got = Step();
    // Sorted because this test is about who is told, not in which order. Duplicates survive
    // sorting, so the player's two lines are both checked.
    std::sort(got.begin(), got.end());
    // The feet and the player both hear the pad; the body also hears it through the reach trigger.
    EXPECT_EQ(got, (Lines{"feet.enter:pad", "pad sees feet of player", "pad sees reach of player",
                          "player.enter:pad", "player.enter:pad"}));
    EXPECT_EQ(world.overlapCount(), 2u);  // pad x feet, pad x reach
}

TEST_F(TriggerEventsTest, VolumesLargerThanTheGridStillPair) {
    // A floor-sized trigger bypasses the grid's cells; it must pair with what stands on it
    // and with another large volume, once each.
    MakeTriggerBox(scene, "hall", {0, 0, 0}, {200, 1, 200})
        ->sceneObject()
        .AddComponent<TriggerLog>(&j, "hall");
    // The wing spans x from 40 to 140, inside which neither ball lies, so only the hall has
    // something to report. It carries a body because two triggers without one would not pair.
    BoxCollider* wing = MakeTriggerBox(scene, "wing", {90, 0, 0}, {100, 1, 100});
    wing->sceneObject().AddComponent<RigidBody>();
    MakeBall(scene, "near", {3.9f, 0, 0});
    MakeBall(scene, "far", {-95, 0, 95});
    Lines got = Step();
    std::sort(got.begin(), got.end());
    // Comparing the whole list also catches a pair reported twice.
    EXPECT_EQ(got, (Lines{"hall.enter:far", "hall.enter:near", "hall.enter:wing"}));
}

TEST_F(TriggerEventsTest, DispatchOrderFollowsEnableOrder) {
    MakeTriggerBox(scene, "zone", {0, 0, 0})->sceneObject().AddComponent<TriggerLog>(&j, "zone");
    // The names are deliberately out of alphabetical order and the positions are equal, so neither
    // could produce the expected sequence; only the order of creation does.
    for (const char* name : {"c", "a", "b"}) MakeBall(scene, name, {0, 0, 0});
    EXPECT_EQ(Step(), (Lines{"zone.enter:c", "zone.enter:a", "zone.enter:b"}));
    EXPECT_EQ(Step(), (Lines{"zone.stay:c", "zone.stay:a", "zone.stay:b"}));
}

}  // namespace

}  // namespace trigger_events_test
