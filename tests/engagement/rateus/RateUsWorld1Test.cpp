// The rate-us prompt in the shipped world 1, with the remote milestones switched on as a
// remote document would: each milestone asks once, the unlock milestone only after the
// unlock's camera move, and a player who has rated is never asked again, also after a
// restart on the same save.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "characters/cameras/CameraFocusManager.h"
#include "customers/DishTable.h"
#include "engagement/rateus/RateUsPrompters.h"
#include "engagement/rateus/RateUsScreen.h"
#include "frame/store/IDProvider_String.h"
#include "items/ItemHelper.h"
#include "items/TypedItemHolderSaveManager.h"
#include "kitchen/CookingTable.h"
#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/prefs/PrefsTestSupport.h"
#include "platform/sdk/UrlOpener.h"
#include "progression/Unlockable.h"
#include "services/remote/RateUsRemote.h"
#include "support/World1Boot.h"

namespace rate_us_world1_test {

using namespace bistro;
using namespace bistro::platform;
using engagement::RateUsScreen;

namespace {

struct RateUsWorld1Test : ::testing::Test {
    test::TempDir save;
    std::unique_ptr<Application> app;
    RecordingUrlOpener* opener = nullptr;

    // A fresh process on the save folder, world 1 booted from the real data, every rate-us
    // milestone switched on.
    void Start() {
        auto opened = PrefsStore::Open(save.path());
        ASSERT_TRUE(opened.ok()) << opened.error();
        AppConfig config = test::ShippedDataConfig();
        config.prefs = std::move(opened).value();
        config.saveDir = save.path();
        app = std::make_unique<Application>(std::move(config));
        auto recording = std::make_unique<RecordingUrlOpener>();
        opener = recording.get();
        UrlOpener::Set(*app, std::move(recording));
        ASSERT_TRUE(test::BootWorld1(*app));
        // The conditions are read when a milestone comes, so this is in time.
        auto* remote = app->assets().Load<services::RateUsRemote>("RateUsRemote");
        ASSERT_NE(remote, nullptr);
        remote->remoteObject = {true, true, true, true, true, true};
    }
    void Quit() {
        app->Quit();
        app.reset();
    }
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 0.02f) app->Frame(0.02f);
    }

    RateUsScreen* Screen() const { return app->FindObjectOfType<RateUsScreen>(true); }
    bool Shown() const { return Screen()->uiScreen->IsShown(); }
    progression::Unlockable* Pad(const std::string& name) const {
        SceneObject* o = app->Find(name);
        return o ? o->GetComponent<progression::Unlockable>() : nullptr;
    }
    // The serving table the pad of the same name opens (the pad's content bears it too).
    customers::DishTable* FriesTable() const {
        SceneObject* o = app->Find("FriesServingTable");
        return o ? o->GetComponentInChildren<customers::DishTable>() : nullptr;
    }
    characters::CameraFocusManager* Focus() const {
        return app->FindObjectOfType<characters::CameraFocusManager>();
    }
    // A dish put straight into a holder, as a cook's delivery ends.
    void AddDish(items::TypedItemHolder* holder) {
        ASSERT_TRUE(items::ItemHelper::AddItemImmediate(
            holder->AllowedItems().front()->Template()->Create(), holder));
    }
    // Taps the star at `index` (0 is the first) and presses Rate.
    void Rate(int index) {
        RateUsScreen* screen = Screen();
        screen->stars[static_cast<std::size_t>(index)]->Click();
        screen->submitButton->Click();
    }
};

TEST_F(RateUsWorld1Test, TheCashierMilestoneAsksOnceTheUnlockCameraMoveIsOver) {
    ASSERT_NO_FATAL_FAILURE(Start());
    progression::Unlockable* cashier = Pad("Pad09_Cashier");
    ASSERT_NE(cashier, nullptr);
    ASSERT_FALSE(Shown());
    cashier->ForceUnlock();
    // The unlock's camera visit, as the pad's focus starts it.
    Focus()->AddToQueue(&cashier->transform(), 1.0f);
    Run(0.1f);
    ASSERT_TRUE(Focus()->IsRunning());
    for (int frame = 0; frame < 1000 && Focus()->IsRunning(); ++frame) {
        ASSERT_FALSE(Shown()) << "not while the camera shows the new cashier";
        app->Frame(0.02f);
    }
    ASSERT_FALSE(Focus()->IsRunning());
    Run(0.05f);
    EXPECT_TRUE(Shown());

    Rate(2);
    EXPECT_TRUE(RateUsScreen::HasRated());
    ASSERT_EQ(opener->opened().size(), 1u);
    EXPECT_EQ(opener->opened()[0], "https://play.google.com/store/apps/details?id=org.bistro.game");
    Run(0.1f);
    EXPECT_FALSE(Shown());

    // A later milestone in the same scene no longer asks.
    Pad("Pad13_ChoppingBoard")->ForceUnlock();
    Run(4.0f);
    EXPECT_FALSE(Shown());
    Quit();

    // Nor after a restart: the prompters listen to nothing for a player who has rated.
    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_TRUE(RateUsScreen::HasRated());
    Pad("Pad22_Table5")->ForceUnlock();
    Run(4.0f);
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(opener->opened().empty());
}

TEST_F(RateUsWorld1Test, SubmittingWithoutAStarWavesTwiceAndKeepsTheScreenOpen) {
    ASSERT_NO_FATAL_FAILURE(Start());
    RateUsScreen* screen = Screen();
    screen->ShowIfAvailable();
    ASSERT_TRUE(Shown());
    screen->submitButton->Click();
    ASSERT_TRUE(screen->IsWaving());
    // The wave selects the stars one by one, 0.08 s apart: about halfway through the first
    // pass the first three are lit.
    Run(0.18f);
    EXPECT_TRUE(screen->stars[2]->IsSelected());
    EXPECT_FALSE(screen->stars[4]->IsSelected());
    // Two passes of 4 steps and a 0.4 s hold, 0.08 s between them: 1.52 s in all.
    Run(1.6f);
    EXPECT_FALSE(screen->IsWaving());
    for (const auto& star : screen->stars) EXPECT_FALSE(star->IsSelected()) << "back to none";
    EXPECT_TRUE(Shown());
    EXPECT_FALSE(RateUsScreen::HasRated());
    EXPECT_TRUE(opener->opened().empty());
}

// The second dish's serving table: the first dish asks, and stores the table's count at
// once so that the milestone cannot come back after a restart.
TEST_F(RateUsWorld1Test, TheFirstServedDishAsksOnceAndNeverAfterARestart) {
    ASSERT_NO_FATAL_FAILURE(Start());
    Pad("Pad06_FriesTable")->ForceUnlock();
    Run(4.0f);
    customers::DishTable* table = FriesTable();
    ASSERT_NE(table, nullptr);
    auto* tableSave = table->sceneObject().GetComponent<items::TypedItemHolderSaveManager>();
    ASSERT_NE(tableSave, nullptr);
    ASSERT_FALSE(tableSave->IsSaved());
    ASSERT_FALSE(Shown());
    ASSERT_NO_FATAL_FAILURE(AddDish(table->itemHolder.Get()));
    EXPECT_TRUE(tableSave->IsSaved()) << "stored at once, not at the next save point";
    EXPECT_TRUE(Shown());
    Screen()->uiScreen->Hide();  // as if the player went on without rating (never in play)
    ASSERT_NO_FATAL_FAILURE(AddDish(table->itemHolder.Get()));
    EXPECT_FALSE(Shown()) << "the milestone is spent";
    app->SaveNow();
    Quit();

    ASSERT_NO_FATAL_FAILURE(Start());
    Run(1.0f);
    table = FriesTable();
    ASSERT_NE(table, nullptr);
    ASSERT_NO_FATAL_FAILURE(AddDish(table->itemHolder.Get()));
    EXPECT_FALSE(Shown()) << "the stored count marks the milestone as passed";
}

// A milestone that comes while its remote switch is off is spent all the same.
TEST_F(RateUsWorld1Test, AMilestoneWhileItsSwitchIsOffIsSpent) {
    ASSERT_NO_FATAL_FAILURE(Start());
    auto* remote = app->assets().Load<services::RateUsRemote>("RateUsRemote");
    remote->remoteObject.w1_afterCashier = false;
    progression::Unlockable* cashier = Pad("Pad09_Cashier");
    cashier->ForceUnlock();
    Run(4.0f);
    EXPECT_FALSE(Shown());
    remote->remoteObject.w1_afterCashier = true;
    cashier->InvokeUnlocked();
    Run(4.0f);
    EXPECT_FALSE(Shown()) << "its prompter stopped listening at the first unlock";
}

// The station milestone (used by world 2's data) on world 1's first stove, whose dish tray
// gets a save manager for the test.
TEST_F(RateUsWorld1Test, TheFirstCookedDishAsks) {
    ASSERT_NO_FATAL_FAILURE(Start());
    SceneObject* stoveObject = app->Find("Stove1");
    ASSERT_NE(stoveObject, nullptr);
    auto* stove = stoveObject->GetComponent<kitchen::CookingTable>();
    SceneObject& tray = stove->DishHolder()->sceneObject();
    auto* id = tray.AddComponentWith<frame::IDProvider_String>(
        [](frame::IDProvider_String& p) { p.id = "test_stove1Dishes"; });
    auto* traySave = tray.AddComponentWith<items::TypedItemHolderSaveManager>(
        [&](items::TypedItemHolderSaveManager& m) {
            m.itemHolder = Ref<items::TypedItemHolder>(stove->DishHolder());
            m.idProvider = Ref<frame::IDProvider>(id);
        });
    auto* condition =
        app->assets().Load<engagement::RateUsPromptCondition>("RateUsCondition_W2CookDish1");
    ASSERT_NE(condition, nullptr);
    SceneObject* o = app->activeScene()->CreateObject("CookDishPrompter");
    o->AddComponentWith<engagement::RateUsPrompter_CookDish>(
        [&](engagement::RateUsPrompter_CookDish& p) {
            p.tryShowRateUsScreenEvent =
                app->assets().Load<frame::ScriptableEvent>("TryShowRateUsScreen");
            p.condition = condition;
            p.cookingTable = Ref<kitchen::CookingTable>(stove);
            p.saveManager = Ref<items::TypedItemHolderSaveManager>(traySave);
        });
    Run(0.1f);
    ASSERT_FALSE(Shown());
    ASSERT_NO_FATAL_FAILURE(AddDish(stove->DishHolder()));
    EXPECT_TRUE(traySave->IsSaved());
    EXPECT_TRUE(Shown());
}

}  // namespace
}  // namespace rate_us_world1_test
