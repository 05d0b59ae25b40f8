/*
 * Checks that pads open once the pad they depend on has been unlocked and has finished appearing,
 * and that a listener, an agent preserver and a sound component react at the right stage. The
 * fixture builds a scene whose camera follows a cook, makes pads by id and logs the camera's
 * target changes with their times. Tests drive a pad in two stages: ForceUnlock starts the
 * appearance, and InvokeUnlocked reports the animation's end. A saved unlock flag has to be
 * written before the pad or manager is built.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "characters/cameras/CameraFocusManager.h"
#include "characters/cameras/CameraFollow.h"
#include "frame/store/IDProvider_String.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioOutput.h"
#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/nav/NavMeshAgent.h"
#include "presentation/ScriptableAudioSimple.h"
#include "progression/Unlockable.h"
#include "progression/UnlockableAudioManager.h"
#include "progression/UnlockableNavigationAgentPreserver.h"
#include "progression/UnlockableProgressionClasses.h"
#include "progression/UnlockableProgressionManager.h"
#include "progression/UnlockableUnlockedListener.h"

namespace bistro::progression {
namespace unlockable_progression_test {
namespace {

constexpr float kFrame = 0.25f;  // exact in binary, so visits end on known frames

class UnlockableProgressionTest : public ::testing::Test {
protected:
    using Manager = UnlockableProgressionManager;

    UnlockableProgressionTest() {
        RegisterUnlockableProgressionClasses();
        follow->SetTarget(&cook->transform());
        // Connected after SetTarget, so the initial assignment of the cook is not recorded and the
        // log starts with the first later change.
        connections.push_back(follow->TargetChanged.Connect([this] {
            platform::Transform* t = follow->Target();
            visits.emplace_back(t ? t->sceneObject().name() : "none", app.time().time);
        }));
    }

    // A pad with its pad content (shown only while available) and its unlocked content.
    Unlockable* Pad(const std::string& id) {
        // The id also names the root object, which is why the camera log can be compared with
        // plain ids. No trigger or resource is set, so these pads open by ForceUnlock or a saved
        // flag, not by paying.
        platform::SceneObject* root = scene.CreateObject(id);
        platform::SceneObject* content = scene.CreateObject(id + "-content");
        content->transform().SetParent(&root->transform());
        platform::SceneObject* unlocked = scene.CreateObject(id + "-unlocked");
        unlocked->transform().SetParent(&root->transform());
        auto* animator = unlocked->AddComponent<platform::Animator>();
        auto* idp = root->AddComponentWith<frame::IDProvider_String>(
            [&](frame::IDProvider_String& p) { p.id = id; });
        return root->AddComponentWith<Unlockable>([&](Unlockable& u) {
            u.content = content;
            u.unlockedGroup = animator;
            u.price = 100;
            u.idProvider = platform::Ref<frame::IDProvider>(idp);
        });
    }

    // grill opens fryer (with a visit) and sink, after a look at the poster; fryer opens oven;
    // a second entry for grill opens bench. lonely is nobody's target.
    void Build() {
        // The pads come first because the manager's entries hold pointers to them.
        grill = Pad("grill");
        fryer = Pad("fryer");
        sink = Pad("sink");
        oven = Pad("oven");
        bench = Pad("bench");
        lonely = Pad("lonely");
        manager = scene.CreateObject("progression")->AddComponentWith<Manager>([&](Manager& m) {
            m.cameraFocusManager = focus;
            // An entry reads: required pad, extra objects to look at with seconds, then targets
            // with a visit flag and seconds. The sink's 9 seconds must have no effect, since its
            // flag is false; honoured, they would push the bench visit from 1.5 to 10.5 seconds
            // after the unlock.
            m.progressionDatas = {
                {grill, {{poster, 0.5f}}, {{fryer, true, 1.0f}, {sink, false, 9.0f}}},
                {fryer, {}, {{oven, true, 2.0f}}},
                {grill, {}, {{bench, true, 0.25f}}},
            };
        });
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) app.Frame(kFrame);
    }
    static bool Shown(const Unlockable* u) { return u->IsAvailable() && u->content->activeSelf(); }

    // Declared before app, so it is destroyed after it: a target change raised while the
    // application is torn down still finds a live vector.
    std::vector<std::pair<std::string, double>> visits;  // the camera's target as it changes
    std::vector<platform::EventConnection> connections;
    platform::Application app;
    platform::Scene& scene = app.CreateScene("t");
    platform::SceneObject* cook = scene.CreateObject("cook");
    platform::SceneObject* poster = scene.CreateObject("poster");
    platform::SceneObject* rig = scene.CreateObject("rig");
    characters::CameraFollow* follow = rig->AddComponent<characters::CameraFollow>();
    characters::CameraFocusManager* focus = rig->AddComponent<characters::CameraFocusManager>();
    Unlockable* grill = nullptr;
    Unlockable* fryer = nullptr;
    Unlockable* sink = nullptr;
    Unlockable* oven = nullptr;
    Unlockable* bench = nullptr;
    Unlockable* lonely = nullptr;
    Manager* manager = nullptr;
};

TEST_F(UnlockableProgressionTest, TargetsWaitForTheirRequirementsAppearanceThenShowWithVisits) {
    Build();
    Step();
    for (Unlockable* u : {fryer, sink, oven, bench}) EXPECT_FALSE(u->IsAvailable()) << u->ID();
    EXPECT_FALSE(fryer->content->activeSelf());
    EXPECT_TRUE(Shown(grill));
    EXPECT_TRUE(Shown(lonely));

    grill->ForceUnlock();  // the appear animation starts: not yet
    Step();
    EXPECT_FALSE(fryer->IsAvailable());
    visits.clear();

    // Expected times are offsets from here: poster 0 to 0.5, fryer 0.5 to 1.5, bench 1.5 to 1.75.
    // Between visits the camera returns to the cook, at the very time the next visit begins.
    // Twelve frames of 0.25 cover 3 seconds, more than the 1.75 needed.
    const double t0 = app.time().time;
    grill->InvokeUnlocked();  // the animation has ended
    // Both of grill's entries open their targets before a single frame runs: the camera visits
    // queue up, but availability does not wait for them.
    for (Unlockable* u : {fryer, sink, bench}) EXPECT_TRUE(Shown(u)) << u->ID();
    EXPECT_FALSE(oven->IsAvailable());  // waits for fryer
    Step(12);
    using V = std::vector<std::pair<std::string, double>>;
    EXPECT_EQ(visits, (V{{"poster", t0},
                         {"cook", t0 + 0.5},
                         {"fryer", t0 + 0.5},
                         {"cook", t0 + 1.5},
                         {"bench", t0 + 1.5},
                         {"cook", t0 + 1.75}}));

    grill->InvokeUnlocked();  // heard once only
    Step(12);
    EXPECT_EQ(visits.size(), 6u);

    fryer->ForceUnlock();
    fryer->InvokeUnlocked();
    EXPECT_TRUE(Shown(oven));
    // No frame has run since InvokeUnlocked, so with an idle queue the visit has to begin inside
    // that call.
    EXPECT_EQ(visits.back().first, "oven");
}

TEST_F(UnlockableProgressionTest,
       AfterARestartUnlockedRequirementsOpenTheirTargetsAtOnceWithoutVisits) {
    Unlockable::SetIsUnlocked("grill", true);
    Build();
    // Checked without a frame in between: the manager must act on the saved flag while it is being
    // added.
    for (Unlockable* u : {fryer, sink, bench}) EXPECT_TRUE(Shown(u)) << u->ID();
    EXPECT_FALSE(oven->IsAvailable());
    Step(20);
    EXPECT_FALSE(focus->IsRunning());
    for (const auto& v : visits) EXPECT_EQ(v.first, "cook");  // the camera never left the cook
    grill->InvokeUnlocked();  // an appearance replayed by some other path queues nothing
    EXPECT_FALSE(focus->IsRunning());
    EXPECT_EQ(focus->QueuedCount(), 0u);
}

TEST_F(UnlockableProgressionTest, FindRequirementNamesTheFirstEntryListingTheTarget) {
    Build();
    // The lookup runs backwards, from target to required pad. bench sits in the third entry, so
    // the search must go past grill's first one. grill is only a requirement and lonely is in no
    // entry, so both give null.
    EXPECT_EQ(manager->FindRequirement(fryer), grill);
    EXPECT_EQ(manager->FindRequirement(oven), fryer);
    EXPECT_EQ(manager->FindRequirement(bench), grill);
    EXPECT_EQ(manager->FindRequirement(grill), nullptr);
    EXPECT_EQ(manager->FindRequirement(lonely), nullptr);
    EXPECT_EQ(manager->FindRequirement(nullptr), nullptr);
}

TEST_F(UnlockableProgressionTest, ListenerReportsStateAndBothUnlockMoments) {
    Unlockable::SetIsUnlocked("old", true);
    std::vector<std::string> heard;
    auto listen = [&](Unlockable* u) {
        platform::SceneObject* o = scene.CreateObject("listener");
        // The listener is given no pad reference, so its place under the pad is what links them
        // here, and it is set before the component is added.
        o->transform().SetParent(&u->transform());
        auto* l = o->AddComponent<UnlockableUnlockedListener>();
        const std::string id = u->ID();
        // Handlers are attached after AddComponent returns, so the first state report must come
        // later than that; the Step below gives it a frame.
        l->onPreUnlocked.AddListener([&heard, id] { heard.push_back(id + " pre"); });
        l->onUnlocked.AddListener([&heard, id] { heard.push_back(id + " unlocked"); });
        l->onState.AddListener(
            [&heard, id](bool s) { heard.push_back(id + (s ? " on" : " off")); });
    };
    Unlockable* fresh = Pad("fresh");
    listen(fresh);
    listen(Pad("old"));
    Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"fresh off", "old on"}));
    heard.clear();
    fresh->ForceUnlock();
    EXPECT_EQ(heard, (std::vector<std::string>{"fresh pre"}));
    fresh->InvokeUnlocked();
    EXPECT_EQ(heard, (std::vector<std::string>{"fresh pre", "fresh unlocked", "fresh on"}));
}

TEST_F(UnlockableProgressionTest, AgentsInsideALockedPadWaitForItsAppearance) {
    Unlockable::SetIsUnlocked("old", true);
    auto agentUnder = [&](Unlockable* u) {
        platform::SceneObject* worker = scene.CreateObject("worker");
        // The worker hangs from the pad's root, outside its content and unlocked group, so a
        // change of its own active flag points to the preserver. It is in place before the
        // preserver is added.
        worker->transform().SetParent(&u->transform());
        worker->AddComponent<platform::NavMeshAgent>();
        u->sceneObject().AddComponent<UnlockableNavigationAgentPreserver>();
        return worker;
    };
    Unlockable* fresh = Pad("fresh");
    platform::SceneObject* freshWorker = agentUnder(fresh);
    platform::SceneObject* oldWorker = agentUnder(Pad("old"));
    EXPECT_FALSE(freshWorker->activeSelf());
    EXPECT_TRUE(oldWorker->activeSelf());
    fresh->ForceUnlock();
    EXPECT_FALSE(freshWorker->activeSelf());  // the content is still appearing
    fresh->InvokeUnlocked();
    EXPECT_TRUE(freshWorker->activeSelf());
}

TEST_F(UnlockableProgressionTest, UnlockSoundPlaysOnceWhereThePadStands) {
    auto out = std::make_unique<platform::RecordingAudioOutput>();
    // The raw pointer is taken before ownership moves to the application, and is valid only while
    // the application keeps this output.
    platform::RecordingAudioOutput* output = out.get();
    platform::AudioOutput::Set(app, std::move(out));
    auto& clip = app.assets().Create<platform::AudioClip>("Chime");
    clip.SetLength(0.5f);
    auto& sound = app.assets().Create<VelmoAssets::Audio::ScriptableAudioSimple>("Unlocked");
    sound.audioType = VelmoAssets::Audio::AudioTypeEnum::sfx;
    sound.audioClip = &clip;

    Unlockable* pad = Pad("fresh");
    pad->sceneObject().AddComponentWith<UnlockableAudioManager>(
        [&](UnlockableAudioManager& a) { a.unlockedAudio = &sound; });
    Step();
    EXPECT_TRUE(output->sounds().empty());
    pad->ForceUnlock();
    // The sound belongs to the start of the appearance, not its end. A failed count stops the test
    // here, because last() is dereferenced next.
    ASSERT_EQ(output->sounds().size(), 1u);
    EXPECT_EQ(output->last()->clip, "Chime");
    pad->InvokeUnlocked();
    EXPECT_EQ(output->sounds().size(), 1u);
}

}  // namespace
}  // namespace unlockable_progression_test
}  // namespace bistro::progression
