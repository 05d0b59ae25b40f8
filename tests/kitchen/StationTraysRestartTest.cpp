// Stock lying in a station's ingredient trays of the shipped world 1 survives quitting and
// starting again on the same save folder, as a shelf's or a serving table's does: a half-
// filled stove tray comes back as it was, and the station still shows what it lacks.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "items/ItemHelper.h"
#include "items/TypedItemHolderSaveManager.h"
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

struct StationTraysRestartTest : ::testing::Test {
    test::TempDir save;
    std::unique_ptr<Application> app;

    // A fresh process on the save folder, world 1 booted from the real data.
    void Start() {
        auto opened = PrefsStore::Open(save.path());
        ASSERT_TRUE(opened.ok()) << opened.error();
        AppConfig config = test::ShippedDataConfig();
        config.prefs = std::move(opened).value();
        config.saveDir = save.path();
        app = std::make_unique<Application>(std::move(config));
        ASSERT_TRUE(test::BootWorld1(*app));
    }
    void Quit() {
        app->Quit();
        app.reset();
    }

    kitchen::CookingTable* Stove1() const {
        SceneObject* o = app->Find("Stove1");
        return o ? o->GetComponent<kitchen::CookingTable>() : nullptr;
    }
};

TEST_F(StationTraysRestartTest, AHalfFilledStoveTrayComesBackAsItWas) {
    ASSERT_NO_FATAL_FAILURE(Start());
    kitchen::CookingTable* stove = Stove1();
    ASSERT_NE(stove, nullptr);
    ASSERT_EQ(stove->IngredientHolders().size(), 2u);
    kitchen::CookingTableIngredientHolder* buns = stove->IngredientHolders()[0].Get();
    ASSERT_EQ(buns->TotalItemCount(), 0) << "a fresh save starts with empty trays";
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(items::ItemHelper::AddItemImmediate(
            buns->AllowedItems().front()->Template()->Create(), buns));
    app->Frame(0.02f);
    Quit();

    ASSERT_NO_FATAL_FAILURE(Start());
    for (int i = 0; i < 3; ++i) app->Frame(0.02f);
    stove = Stove1();
    ASSERT_NE(stove, nullptr);
    buns = stove->IngredientHolders()[0].Get();
    const kitchen::CookingTableIngredientHolder* patties = stove->IngredientHolders()[1].Get();
    EXPECT_EQ(buns->UsableItemCount(), 2) << "the buns stand in their tray again";
    EXPECT_EQ(buns->TotalItemCount(), 2);
    EXPECT_EQ(buns->Items().front()->ItemInfo(), buns->ingredientInfo);
    EXPECT_EQ(patties->TotalItemCount(), 0) << "an empty tray stays empty";
    const auto* status =
        stove->sceneObject().GetComponentInChildren<kitchen::StationStatusDisplay>();
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->NeedIcon(), patties->ingredientInfo->Icon()) << "it shows what it lacks";
}

// Two trays sharing a key would overwrite each other's stock.
TEST_F(StationTraysRestartTest, EveryTrayOfWorld1SavesUnderAKeyOfItsOwn) {
    ASSERT_NO_FATAL_FAILURE(Start());
    std::set<std::string> ids;
    int trays = 0;
    for (kitchen::CookingTable* table : app->FindObjectsOfType<kitchen::CookingTable>(true)) {
        for (const auto& tray : table->IngredientHolders()) {
            ++trays;
            const auto* saver =
                tray->sceneObject().GetComponent<items::TypedItemHolderSaveManager>();
            ASSERT_NE(saver, nullptr) << table->sceneObject().name() << " has an unsaved tray";
            EXPECT_EQ(saver->ID().rfind("w1_", 0), 0u) << saver->ID();
            ids.insert(saver->ID());
        }
    }
    EXPECT_GE(trays, 9);
    EXPECT_EQ(ids.size(), static_cast<std::size_t>(trays));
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
