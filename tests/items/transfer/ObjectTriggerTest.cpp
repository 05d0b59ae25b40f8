/*
 * Moves bodies through trigger boxes and logs what the trigger components report. An object
 * trigger turns a collider into the marker component of its body and remembers the answer,
 * including that there is none, in a cache shared by triggers of the same marker class. One
 * resetter object survives scene loads and empties those caches, which is how a body that gained
 * its marker late gets recognised. The relays are simpler and hand on the collider itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "items/ObjectTrigger.h"
#include "items/ObjectTriggerDictionaryResetter.h"
#include "items/TriggerEnterRelay.h"
#include "items/TriggerExitRelay.h"
#include "items/TriggerStayRelay.h"
#include "platform/core/Application.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"

namespace object_trigger_test {

using namespace bistro;
using namespace bistro::platform;
using items::ObjectTrigger;
using items::ObjectTriggerDictionaryResetter;
using Lines = std::vector<std::string>;

namespace {

// What a trigger looks for on the bodies entering it.
class Marker : public Component {};
// A second marker type makes a second trigger class, with a cache and a resetter registration of
// its own.
class OtherMarker : public Component {};

struct ObjectTriggerTest : ::testing::Test {
    Lines log;  // written by teardown exits too
    Application app;

    // A 2 m trigger box whose lists write "<what>:<marker object>".
    template <class T>
    ObjectTrigger<T>* MakeStation(Scene& s, const std::string& name, glm::vec3 at) {
        SceneObject* o = s.CreateObject(name);
        o->transform().SetPosition(at);
        auto* box = o->AddComponent<BoxCollider>();
        // Reaches 1 m from the centre on each axis.
        box->size = glm::vec3(2.0f);
        box->isTrigger = true;
        auto* trigger = o->AddComponent<ObjectTrigger<T>>();
        trigger->onEnter.AddListener(
            [this](T* t) { log.push_back("enter:" + t->sceneObject().name()); });
        trigger->onStay.AddListener(
            [this](T* t) { log.push_back("stay:" + t->sceneObject().name()); });
        trigger->onExit.AddListener(
            [this](T* t) { log.push_back("exit:" + t->sceneObject().name()); });
        return trigger;
    }

    // A kinematic body whose collider sits on a child, as a character's capsule does.
    RigidBody* MakeWalker(Scene& s, const std::string& name, glm::vec3 at) {
        SceneObject* o = s.CreateObject(name);
        o->transform().SetPosition(at);
        auto* body = o->AddComponent<RigidBody>();
        s.CreateObject(name + "-shape", &o->transform())->AddComponent<SphereCollider>()->radius =
            0.4f;
        return body;
    }

    // Returns a copy of one frame's lines; the log is emptied first, so earlier lines do not leak
    // in.
    Lines Step() {
        log.clear();
        app.Frame(0.02f);
        return log;
    }
};

TEST_F(ObjectTriggerTest, PassesTheBodysComponentToEnterStayAndExit) {
    Scene& s = app.CreateScene("t");
    MakeStation<Marker>(s, "station", {0, 0, 0});
    RigidBody* cook = MakeWalker(s, "cook", {-1.5f, 0, 0});
    cook->sceneObject().AddComponent<Marker>();
    RigidBody* ghost = MakeWalker(s, "ghost", {-1.5f, 0, 0.2f});  // no Marker: never reported
    // 10 units a second is 0.2 units a step.
    cook->velocity = ghost->velocity = {10, 0, 0};

    Lines all;
    // Twice the steps the crossing needs, so a line reported after the exit would show up at the
    // back.
    for (int i = 0; i < 30; ++i) {
        for (auto& l : Step()) all.push_back(l);
    }
    ASSERT_GE(all.size(), 3u);
    EXPECT_EQ(all.front(), "enter:cook");
    EXPECT_EQ(all.back(), "exit:cook");
    // Between enter and exit lie 13 stays: there are 14 overlapping positions, and the first of
    // them is the enter.
    for (std::size_t i = 1; i + 1 < all.size(); ++i) EXPECT_EQ(all[i], "stay:cook");
    // Overlapping while |x| < 1.4: x = -1.3 .. 1.3 in steps of 0.2, then out at 1.5.
    EXPECT_EQ(all.size(), 15u);
    // Entries are kept after the bodies have left the box.
    EXPECT_EQ(ObjectTrigger<Marker>::CachedColliderCount(), 2u)
        << "the ghost is cached as none too";
}

TEST_F(ObjectTriggerTest, NoneStaysCachedUntilTheNextSceneLoadEmptiesTheCache) {
    // The cook survives loads; each scene has a station where it stands.
    app.RegisterScene("a", [this](Scene& s) {
        MakeStation<Marker>(s, "station-a", {0, 0, 0});
        return Status::Ok();
    });
    app.RegisterScene("b", [this](Scene& s) {
        MakeStation<Marker>(s, "station-b", {0, 0, 0});
        MakeStation<OtherMarker>(s, "other-b", {0, 0, 0});
        return Status::Ok();
    });
    ASSERT_TRUE(app.LoadScene("a"));
    RigidBody* cook = MakeWalker(*app.activeScene(), "cook", {0, 0, 0});
    // The cook was created in the scene that is about to be replaced, so without this it would not
    // survive the load.
    app.KeepAcrossLoads(cook->sceneObject());

    // The cook already stands in the box; this step looks it up, finds no marker and caches that.
    EXPECT_TRUE(Step().empty());
    cook->sceneObject().AddComponent<Marker>();
    EXPECT_TRUE(Step().empty()) << "a collider cached as none stays none within the scene";

    ASSERT_TRUE(app.LoadScene("b"));
    EXPECT_EQ(ObjectTrigger<Marker>::CachedColliderCount(), 0u);
    // The other station stands in the same place but finds no OtherMarker on the cook, so a single
    // line is reported.
    EXPECT_EQ(Step(), (Lines{"enter:cook"}));
    EXPECT_EQ(Step(), (Lines{"stay:cook"}));

    // One resetter for every trigger class, on its own surviving object.
    int resetters = 0;
    for (const auto& o : app.survivorScene().objects()) {
        if (o->GetComponent<ObjectTriggerDictionaryResetter>()) {
            ++resetters;
            EXPECT_EQ(o->name(), "_ObjectTriggerDictionaryResetter");
        }
    }
    EXPECT_EQ(resetters, 1);
    // One registration per trigger class, not per station: two Marker stations and one OtherMarker
    // station give 2.
    EXPECT_EQ(ObjectTriggerDictionaryResetter::Instance().ResetDictionaries.ListenerCount(), 2u);
}

TEST_F(ObjectTriggerTest, ARecreatedResetterGetsTheRegistrationAgain) {
    Scene& s = app.CreateScene("t");
    MakeStation<Marker>(s, "station", {0, 0, 0});
    // Instance returns a reference, while Existing can answer null, so the checks use Existing to
    // see whether a resetter is there.
    app.Destroy(&ObjectTriggerDictionaryResetter::Instance().sceneObject());
    EXPECT_EQ(ObjectTriggerDictionaryResetter::Existing(), nullptr);

    // Registration has to follow the resetter's life: done just once per program run, it would
    // leave the new resetter without a listener and the cache would outlive scene loads.
    MakeStation<Marker>(s, "station-2", {5, 0, 0});
    ASSERT_NE(ObjectTriggerDictionaryResetter::Existing(), nullptr);
    EXPECT_EQ(ObjectTriggerDictionaryResetter::Existing()->ResetDictionaries.ListenerCount(), 1u);
}

TEST_F(ObjectTriggerTest, RelaysForwardTheirOneKindWithTheOtherCollider) {
    Scene& s = app.CreateScene("t");
    SceneObject* gate = s.CreateObject("gate");
    auto* box = gate->AddComponent<BoxCollider>();
    box->isTrigger = true;
    box->size = glm::vec3(2.0f);
    // Makes a listener that tags the collider's object name. The captured pointer refers to a
    // string literal, so it stays valid after record returns.
    auto record = [this](const char* what) {
        return [this, what](Collider* c) {
            log.push_back(std::string(what) + ":" + c->sceneObject().name());
        };
    };
    gate->AddComponent<items::TriggerEnterRelay>()->onTrigger.AddListener(record("enter"));
    gate->AddComponent<items::TriggerStayRelay>()->onTrigger.AddListener(record("stay"));
    gate->AddComponent<items::TriggerExitRelay>()->onTrigger.AddListener(record("exit"));
    RigidBody* ball = MakeWalker(s, "ball", {0, 0, 0});

    // The child that carries the collider is named, not the body's object.
    EXPECT_EQ(Step(), (Lines{"enter:ball-shape"}));
    EXPECT_EQ(Step(), (Lines{"stay:ball-shape"}));
    // Leaves the box in a single step, so no further stay comes before the exit.
    ball->MovePosition({10, 0, 0});
    EXPECT_EQ(Step(), (Lines{"exit:ball-shape"}));
    EXPECT_TRUE(Step().empty());
}

}  // namespace

}  // namespace object_trigger_test
