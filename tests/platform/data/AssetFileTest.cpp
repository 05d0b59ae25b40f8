/*
 * Loads the kitchen data set through an application's asset store and checks names, field values,
 * references between assets and the loadedCalls counter. Assets load on first request and are then
 * shared, so a repeated Load returns the same pointer. An asset made in code takes precedence over
 * a file of the same name.
 */
#include <gtest/gtest.h>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/data/DataTestTypes.h"

namespace asset_file_test {

using namespace bistro::platform;
using namespace bistro::test;

namespace {

struct AssetFileTest : ::testing::Test {
    void SetUp() override { RegisterDataTestTypes(); }
    // Built before SetUp runs, so the types are registered after the application exists but before
    // a test loads its first asset.
    Application app{DataConfig(FixtureData("kitchen"))};
};

TEST_F(AssetFileTest, LoadsByNameWithReferencesToOtherAssetsInACycle) {
    DtItem* tomato = app.assets().Load<DtItem>("Tomato");
    ASSERT_NE(tomato, nullptr);
    EXPECT_EQ(tomato->name(), "Tomato");  // from the file's stem
    EXPECT_EQ(tomato->title, "Tomato");
    EXPECT_EQ(tomato->price, 3);
    EXPECT_EQ(tomato->rewards, (std::array<int, 2>{10, 20}));
    // Tomato -> Soup (the second file, a list of assets) -> Tomato.
    ASSERT_NE(tomato->next, nullptr);
    EXPECT_EQ(tomato->next->name(), "Soup");
    EXPECT_EQ(tomato->next->price, 12);
    EXPECT_EQ(tomato->next->next, tomato);
    // One call each, although the cycle reaches Tomato a second time through Soup.
    EXPECT_EQ(tomato->loadedCalls, 1);
    EXPECT_EQ(tomato->next->loadedCalls, 1);
    EXPECT_EQ(app.assets().Load<DtItem>("Tomato"), tomato);
    ASSERT_NE(tomato->visual.Get(), nullptr);
    EXPECT_EQ(tomato->visual->name(), "Crate");
}

TEST_F(AssetFileTest, LoadAllLoadsEveryAssetOnce) {
    Status st = app.assets().LoadAll();
    EXPECT_TRUE(st.ok()) << st.error();
    EXPECT_EQ(app.assets().All<DtItem>().size(), 3u);
    for (DtItem* item : app.assets().All<DtItem>()) EXPECT_EQ(item->loadedCalls, 1) << item->name();
}

TEST_F(AssetFileTest, AnAssetMadeInCodeIsFoundFirstAndAMissingNameLogsOnce) {
    DtItem& own = app.assets().Create<DtItem>("Tomato");
    EXPECT_EQ(app.assets().Load("Tomato"), &own);
    ScopedLogCapture log;
    EXPECT_EQ(app.assets().Load("Nothing"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("no asset named \"Nothing\""));
}

}  // namespace

}  // namespace asset_file_test
