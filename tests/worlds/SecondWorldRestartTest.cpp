// Killed in the middle of the second world and started again on the same save folder: the
// game comes back in the second world with its progress as the last autosave left it, and
// the first world's unlocks and cash are exactly as they were when the cook left it. The
// per-world lists are stored under each world's own number.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "characters/player/Humanoid_Player.h"
#include "characters/player/PlayerTrigger.h"
#include "economy/ResourceInfoDatabase.h"
#include "economy/ResourceInfo_Generic.h"
#include "economy/ResourceManager.h"
#include "economy/ScriptableResourceManager.h"
#include "economy/ScriptableResourceManagerSetter.h"
#include "frame/loading/WorldIndexManager.h"
#include "frame/store/IDProvider_String.h"
#include "platform/anim/Animator.h"
#include "platform/core/Application.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/prefs/PrefsTestSupport.h"
#include "progression/Unlockable.h"
#include "worlds/WorldResetManager.h"
#include "worlds/WorldTrigger.h"

namespace second_world_restart_test {

using namespace bistro;
using namespace bistro::platform;

namespace {

constexpr float kFrame = 0.0625f;  // exact in binary
constexpr double kAutosaveSeconds = 0.5;

class SecondWorldRestartTest : public ::testing::Test {
protected:
    // A fresh process on the save folder, booted as the game boots: the world index loads
    // the saved world.
    void Start() {
        auto opened = PrefsStore::Open(save.path());
        ASSERT_TRUE(opened.ok()) << opened.error();
        AppConfig config;
        config.prefs = std::move(opened).value();
        config.autosaveSeconds = kAutosaveSeconds;
        config.saveDir = save.path();
        app = std::make_unique<Application>(std::move(config));
        AssetDatabase& a = app->assets();
        cash = &a.Create<economy::ResourceInfo_Generic>("Cash");
        cash->id = "cash";
        database = &a.Create<economy::ResourceInfoDatabase>("Resources");
        database->worldSpecificResourceInfos = {cash};
        slot = &a.Create<economy::ScriptableResourceManager>("PlayerPurse");
        list = &a.Create<frame::ScriptableWorldDataList>("Worlds");
        diner = &a.Create<frame::WorldData>("Diner");
        diner->scene = "Diner";
        pizzeria = &a.Create<frame::WorldData>("Pizzeria");
        pizzeria->scene = "Pizzeria";
        pizzeria->index = 1;
        diner->nextWorld = pizzeria;
        list->value = {diner, pizzeria};
        app->RegisterScene("Boot", [this](Scene& s) {
            s.CreateObject("worlds")->AddComponent<frame::WorldIndexManager>()->worldDataList =
                list;
            return Status::Ok();
        });
        app->RegisterScene("Diner", [this](Scene& s) { return Build(s, 1); });
        app->RegisterScene("Pizzeria", [this](Scene& s) { return Build(s, 2); });
        ASSERT_TRUE(app->LoadScene("Boot"));
        Step(3);  // the saved world loads; its purse and pads read the store
    }

    frame::IDProvider* Id(SceneObject* o, const std::string& id) {
        return o->AddComponentWith<frame::IDProvider_String>(
            [&](frame::IDProvider_String& p) { p.id = id; });
    }

    // A world: its purse, one pad, and in the diner the travel point to the pizzeria.
    Status Build(Scene& s, int world) {
        const std::string w = "w" + std::to_string(world);
        s.CreateObject("WorldResetManager")->AddComponent<worlds::WorldResetManager>();
        SceneObject* purseObject = s.CreateObject("purse");
        frame::IDProvider* purseId = Id(purseObject, w + "_cash");
        auto* purse = purseObject->AddComponentWith<economy::ResourceManager>(
            [&](economy::ResourceManager& m) {
                m.idProvider = Ref<frame::IDProvider>(purseId);
                m.defaultResources = {economy::ResourcePack(cash, 200)};
                m.resourceInfoDatabase = database;
            });
        purseObject->AddComponentWith<economy::ScriptableResourceManagerSetter>(
            [&](economy::ScriptableResourceManagerSetter& setter) {
                setter.slot = slot;
                setter.resourceManager = Ref<economy::ResourceManager>(purse);
            });
        s.CreateObject("Cook")->AddComponent<characters::Humanoid_Player>();
        SceneObject* root = s.CreateObject("oven");
        SceneObject* pad = s.CreateObject("oven-pad", &root->transform());
        SceneObject* locked = s.CreateObject("oven-locked", &root->transform());
        SceneObject* unlocked = s.CreateObject("oven-unlocked", &root->transform());
        auto* animator = unlocked->AddComponent<Animator>();
        auto* trigger = pad->AddComponent<characters::PlayerTrigger>();
        frame::IDProvider* ids = Id(root, w + "_unlock_oven");
        root->AddComponentWith<progression::Unlockable>([&](progression::Unlockable& p) {
            p.content = Ref<SceneObject>(pad);
            p.requiredResource = cash;
            p.price = 100;
            p.priceRatioPerPayment = 0.1f;
            p.timeBetweenPayments = AnimationCurve::Constant(0, 100, 2 * kFrame);
            p.lockedGroup = Ref<SceneObject>(locked);
            p.unlockTrigger = Ref<characters::PlayerTrigger>(trigger);
            p.unlockedGroup = Ref<Animator>(animator);
            p.idProvider = Ref<frame::IDProvider>(ids);
            p.playerScriptableResourceManager = slot;
        });
        if (world == 1) {
            SceneObject* point = s.CreateObject("TravelPoint");
            point->AddComponentWith<worlds::WorldTrigger>([&](worlds::WorldTrigger& t) {
                t.vehicle = t.vehicleFrom = t.vehicleTo = Ref<SceneObject>(point);
                t.moveCurve = AnimationCurve::Linear(0, 0, 1, 1);
                t.moveDuration = 0.5f;
            });
        }
        return Status::Ok();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) app->Frame(kFrame);
    }
    // The cook on the oven's pad: one stay a frame, a payment of 10 every second frame.
    void Pay(int payments) {
        auto* trigger = app->Find("oven-pad")->GetComponent<characters::PlayerTrigger>();
        for (int i = 0; i < 2 * payments; ++i) {
            trigger->onStay.Invoke(nullptr);
            Step();
        }
    }
    void Travel() {
        auto* point = app->FindObjectOfType<worlds::WorldTrigger>();
        point->Travel(app->FindObjectOfType<characters::Humanoid_Player>());
        for (int i = 0; i < 40 && app->activeScene()->name() != "Pizzeria"; ++i) Step();
        ASSERT_EQ(app->activeScene()->name(), "Pizzeria");
        Step(2);
    }
    // The world's keys as a new process reads them from disk.
    std::map<std::string, std::string> OnDisk(const std::string& w) const {
        auto opened = PrefsStore::Open(save.path());
        EXPECT_TRUE(opened.ok()) << opened.error();
        std::map<std::string, std::string> out;
        if (!opened.ok()) return out;
        for (const PrefEntry& e : (*opened)->Entries())
            if (e.key.find(w + "_") != std::string::npos) out[e.key] = e.text;
        return out;
    }
    int Cash() const { return static_cast<int>(slot->Manager()->GetResourceCount(cash)); }
    int Paid() const { return app->FindObjectOfType<progression::Unlockable>()->PaidPrice(); }

    test::TempDir save;
    economy::ResourceInfo_Generic* cash = nullptr;
    economy::ResourceInfoDatabase* database = nullptr;
    economy::ScriptableResourceManager* slot = nullptr;
    frame::ScriptableWorldDataList* list = nullptr;
    frame::WorldData* diner = nullptr;
    frame::WorldData* pizzeria = nullptr;
    std::unique_ptr<Application> app;
};

TEST_F(SecondWorldRestartTest, KilledInTheSecondWorldItResumesThereAndTheFirstIsUntouched) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_EQ(app->activeScene()->name(), "Diner");
    Pay(10);  // the diner's oven: unlocked, 100 of its 200 spent
    ASSERT_TRUE(app->FindObjectOfType<progression::Unlockable>()->IsUnlocked());
    ASSERT_EQ(Cash(), 100);
    ASSERT_NO_FATAL_FAILURE(Travel());
    const std::map<std::string, std::string> dinerLeft = OnDisk("w1");
    EXPECT_EQ(dinerLeft.at("resources_w1_cash"), R"({"list":[{"id":"cash","count":100}]})");
    EXPECT_EQ(dinerLeft.at("unlockableUnlocked_w1_unlock_oven"), "1");
    EXPECT_EQ(dinerLeft.at("w1_unlockableIds"), R"({"list":["w1_unlock_oven"]})");

    Pay(3);  // 30 into the pizzeria's oven
    for (int i = 0; i < 16 && app->prefs().HasUnsavedChanges(); ++i) Step();
    ASSERT_FALSE(app->prefs().HasUnsavedChanges()) << "no autosave within two intervals";
    const int autosavedCash = Cash();
    const int autosavedPaid = Paid();
    EXPECT_EQ(autosavedPaid, 30);
    EXPECT_EQ(autosavedCash, 170);
    Pay(1);       // after the autosave: lost with the process or kept, never half
    app.reset();  // killed: no quit, nothing more is saved

    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_EQ(app->activeScene()->name(), "Pizzeria") << "the game goes on where it was";
    EXPECT_EQ(Paid() - autosavedPaid, autosavedCash - Cash()) << "paid and purse agree";
    EXPECT_GE(Paid(), autosavedPaid);
    EXPECT_EQ(OnDisk("w2").at("w2_unlockableIds"), R"({"list":["w2_unlock_oven"]})");
    EXPECT_EQ(OnDisk("w1"), dinerLeft) << "the diner's progress and cash as the cook left them";
}

}  // namespace

}  // namespace second_world_restart_test
