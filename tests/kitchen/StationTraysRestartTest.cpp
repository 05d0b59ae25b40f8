// Stock lying in a station's ingredient trays of the shipped world 1 survives quitting and
// starting again on the same save folder, as a shelf's or a serving table's does: a half-
// filled stove tray comes back as it was, and the station still shows what it lacks. A run
// already in the pan comes back too, and finishes.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "characters/player/Humanoid_Player.h"
#include "items/ItemHelper.h"
#include "items/TypedItemHolderSaveManager.h"
#include "kitchen/ChefManagerBase.h"
#include "kitchen/ChefManagerImpl.h"
#include "kitchen/CookingRunSaveManager.h"
#include "kitchen/CookingTable.h"
#include "kitchen/StationStatusDisplay.h"
#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/prefs/PrefsTestSupport.h"
#include "support/World1Boot.h"

namespace station_trays_restart_test {

using namespace bistro;
using namespace bistro::platform;

namespace {

// The folder is declared before the application, so it is destroyed after it: members go in
// reverse order. Both starts within a test share this one folder.
struct StationTraysRestartTest : ::testing::Test {
    test::TempDir save;
    std::unique_ptr<Application> app;

    // A fresh process on the save folder, world 1 booted from the real data.
    void Start() {
        // A failed ASSERT only returns from this helper, not from the test. Callers therefore wrap
        // it in ASSERT_NO_FATAL_FAILURE, or they would go on with an application that is missing
        // or not booted.
        auto opened = PrefsStore::Open(save.path());
        ASSERT_TRUE(opened.ok()) << opened.error();
        AppConfig config = test::ShippedDataConfig();
        config.prefs = std::move(opened).value();
        config.saveDir = save.path();
        app = std::make_unique<Application>(std::move(config));
        ASSERT_TRUE(test::BootWorld1(*app));
    }
    // Destroying the application leaves only the folder to carry state over. Every pointer taken
    // from it dangles afterwards, so tests must look up stove, manager and cook again after the
    // next Start().
    void Quit() {
        app->Quit();
        app.reset();
    }

    // Null when the object or its table component is missing.
    kitchen::CookingTable* Stove1() const {
        SceneObject* o = app->Find("Stove1");
        return o ? o->GetComponent<kitchen::CookingTable>() : nullptr;
    }
    // Builds the items from the tray's own first allowed kind, so the same helper fills bun and
    // patty trays alike.
    void Fill(kitchen::CookingTableIngredientHolder* tray, int count) {
        for (int i = 0; i < count; ++i)
            ASSERT_TRUE(items::ItemHelper::AddItemImmediate(
                tray->AllowedItems().front()->Template()->Create(), tray));
    }
    // Advances in frames of 0.02 seconds: Run(0.5f) is about 25 frames, Run(0.1f) about 5.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 0.02f) app->Frame(0.02f);
    }
};

TEST_F(StationTraysRestartTest, AHalfFilledStoveTrayComesBackAsItWas) {
    ASSERT_NO_FATAL_FAILURE(Start());
    kitchen::CookingTable* stove = Stove1();
    ASSERT_NE(stove, nullptr);
    ASSERT_EQ(stove->IngredientHolders().size(), 2u);
    kitchen::CookingTableIngredientHolder* buns = stove->IngredientHolders()[0].Get();
    ASSERT_EQ(buns->TotalItemCount(), 0) << "a fresh save starts with empty trays";
    ASSERT_NO_FATAL_FAILURE(Fill(buns, 2));
    app->Frame(0.02f);
    Quit();

    ASSERT_NO_FATAL_FAILURE(Start());
    for (int i = 0; i < 3; ++i) app->Frame(0.02f);
    stove = Stove1();
    ASSERT_NE(stove, nullptr);
    buns = stove->IngredientHolders()[0].Get();
    const kitchen::CookingTableIngredientHolder* patties = stove->IngredientHolders()[1].Get();
    // Both counts must be 2: the total alone would not show that the restored buns can be used.
    EXPECT_EQ(buns->UsableItemCount(), 2) << "the buns stand in their tray again";
    EXPECT_EQ(buns->TotalItemCount(), 2);
    EXPECT_EQ(buns->Items().front()->ItemInfo(), buns->ingredientInfo);
    EXPECT_EQ(patties->TotalItemCount(), 0) << "an empty tray stays empty";
    const auto* status =
        stove->sceneObject().GetComponentInChildren<kitchen::StationStatusDisplay>();
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->NeedIcon(), patties->ingredientInfo->Icon()) << "it shows what it lacks";
}

// The ingredients a run took out of the trays lie in the pan: without its own save the run
// and its ingredients were gone after a restart.
TEST_F(StationTraysRestartTest, ARunInThePanComesBackAndFinishes) {
    ASSERT_NO_FATAL_FAILURE(Start());
    kitchen::CookingTable* stove = Stove1();
    ASSERT_NE(stove, nullptr);
    // One item in each of the two trays completes a set, so the run can start once there is a
    // cook.
    ASSERT_NO_FATAL_FAILURE(Fill(stove->IngredientHolders()[0].Get(), 1));
    ASSERT_NO_FATAL_FAILURE(Fill(stove->IngredientHolders()[1].Get(), 1));
    auto* cook = app->FindObjectOfType<characters::Humanoid_Player>();
    ASSERT_NE(cook, nullptr);
    kitchen::ChefManagerBase* manager = stove->ChefManager();
    // Hands the cook straight to the manager, skipping the walk to the stove.
    manager->SetPlayerChef(cook);
    Run(0.5f);
    // Guards the set-up: the run must have begun and not be near its end, or quitting now would
    // leave no run to bring back.
    ASSERT_LT(manager->RunProgress(), 0.9f) << "the run is still cooking when the game quits";
    ASSERT_NE(manager->Impl()->CurrentState(), kitchen::ChefManagerImpl::StateEnum::idle);
    EXPECT_EQ(stove->IngredientHolders()[0]->TotalItemCount(), 0) << "the run took the bun";
    Quit();

    ASSERT_NO_FATAL_FAILURE(Start());
    Run(0.1f);
    stove = Stove1();
    ASSERT_NE(stove, nullptr);
    manager = stove->ChefManager();
    kitchen::ChefManagerImpl* impl = manager->Impl();
    EXPECT_EQ(impl->CurrentState(), kitchen::ChefManagerImpl::StateEnum::prepping)
        << "the run waits, cut short, for a cook";
    // The restored ingredients must keep the order of the trays, first tray's kind first.
    ASSERT_EQ(impl->currentIngredients.size(), 2u);
    EXPECT_EQ(impl->currentIngredients[0]->ItemInfo(),
              stove->IngredientHolders()[0]->ingredientInfo);
    EXPECT_EQ(impl->currentIngredients[1]->ItemInfo(),
              stove->IngredientHolders()[1]->ingredientInfo);
    EXPECT_EQ(impl->RunItemHolder()->TotalItemCount(), 2) << "its bun and patty lie in the pan";
    for (const auto& tray : stove->IngredientHolders())
        EXPECT_EQ(tray->TotalItemCount(), 0) << "nothing was made twice";
    EXPECT_EQ(stove->DishHolder()->TotalItemCount(), 0);

    // The earlier cook went with the first application, so the new one is looked up before the
    // waiting run can go on.
    cook = app->FindObjectOfType<characters::Humanoid_Player>();
    manager->SetPlayerChef(cook);
    // The cooking time plus two seconds leaves room for the phases around it.
    Run(manager->Duration() + 2.0f);
    EXPECT_EQ(impl->CurrentState(), kitchen::ChefManagerImpl::StateEnum::idle);
    EXPECT_EQ(stove->DishHolder()->TotalItemCount(), 1) << "the restored run made its burger";
    EXPECT_EQ(impl->RunItemHolder()->TotalItemCount(), 0);
    Quit();

    // Done, it is not restored a second time.
    ASSERT_NO_FATAL_FAILURE(Start());
    Run(0.1f);
    EXPECT_EQ(Stove1()->ChefManager()->Impl()->CurrentState(),
              kitchen::ChefManagerImpl::StateEnum::idle);
    // The default of -1 tells a stored 0 from a key that was never written: the finished run must
    // have cleared its entry, not merely lack one.
    EXPECT_EQ(
        app->prefs().GetInt(kitchen::CookingRunSaveManager::GetPlayerPrefsKey("w1_stove1"), -1), 0);
}

// Two trays sharing a key would overwrite each other's stock.
TEST_F(StationTraysRestartTest, EveryTrayOfWorld1SavesUnderAKeyOfItsOwn) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // The set drops duplicates, so a shared key shows as a smaller size: nine trays with two alike
    // would give 8 ids against 9 trays.
    std::set<std::string> ids;
    int trays = 0;
    for (kitchen::CookingTable* table : app->FindObjectsOfType<kitchen::CookingTable>(true)) {
        for (const auto& tray : table->IngredientHolders()) {
            ++trays;
            const auto* saver =
                tray->sceneObject().GetComponent<items::TypedItemHolderSaveManager>();
            ASSERT_NE(saver, nullptr) << table->sceneObject().name() << " has an unsaved tray";
            // rfind with position 0 can match only at the very start, so this is a test for the
            // prefix "w1_".
            EXPECT_EQ(saver->ID().rfind("w1_", 0), 0u) << saver->ID();
            ids.insert(saver->ID());
        }
    }
    // Keeps the comparison below from passing on nothing: with no tables found, both sides would
    // be 0.
    EXPECT_GE(trays, 9);
    EXPECT_EQ(ids.size(), static_cast<std::size_t>(trays));
    // The second pass takes in the savers of other holders too, since a tray could also clash with
    // one of those.
    std::set<std::string> all;
    int savers = 0;
    for (auto* m : app->FindObjectsOfType<items::TypedItemHolderSaveManager>(true)) {
        ++savers;
        all.insert(m->ID());
    }
    EXPECT_EQ(all.size(), static_cast<std::size_t>(savers)) << "no two saved holders share an id";
}

}  // namespace
}  // namespace station_trays_restart_test
